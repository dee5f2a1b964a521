/*
 * Paints the room's pictures that carry clues, so that what a clue shows and what its lock shows
 * cannot drift apart. Both go through Room14Art::face(), which draws one symbol of one lock; row()
 * sets such faces side by side for a code from Room14Clues. painters() gathers the functions under
 * their asset names, each taking just the bitmap to paint.
 */
#include "rooms/room14/Room14Art.h"

#include <algorithm>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room14/Room14Clues.h"

namespace qg {

namespace {

using Painters = DocumentCatalog::Painters;
using Lock = Room14Art::Lock;
constexpr uint32_t WOOD = 0xFF5A3A22, SKY = 0xFF101830;

// The number of faces comes from the length of the code, while at.width and at.height are the size
// of a single face. On the poster the third face starts at 556 + 48 * 2 = 652.
template <size_t N>
void row(rt::BitmapData& picture, Room14Art::Row at, Lock lock, const std::array<int, N>& code) {
  // One bitmap serves all the faces; this works because face() fills it completely before drawing,
  // which wipes the symbol before.
  rt::BitmapData face(at.width, at.height);
  for (size_t i = 0; i < N; ++i) {
    Room14Art::face(face, lock, code[i]);
    ArtPen(picture).paste(face, at.left + at.width * int(i), at.top);
  }
}

void rightView(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(0xFF50606A);
  const auto at = Room14Art::poster;
  // The border is 8 pixels wide on every side and must be drawn before the faces. Its 8 * width is
  // a fixed count, here 384 + 16 = 400 across, whereas row() follows the length of wallCode, so
  // the two must agree.
  pen.rect(at.left - 8, at.top - 8, at.width * 8 + 16, at.height + 16, ArtPen::INK);
  row(picture, at, Lock::Wall, Room14Clues::wallCode);
}

void telescope(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(SKY);
  pen.ring(518, 360, 330, 20, ArtPen::INK);
  row(picture, Room14Art::scope, Lock::Garden, Room14Clues::gardenCode);
}

void deskTop(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(WOOD);
  row(picture, Room14Art::desk, Lock::Chain, Room14Clues::chainCode);
}

// A ring of the planet device, transparent but for its rim and the mark that stands at
// the top when the ring is home.
void ring(rt::BitmapData& picture, double radius, double thickness, uint32_t colour) {
  ArtPen pen(picture);
  pen.clear();
  // Everything is measured from the picture's centre. The mark's tip lies radius + thickness above
  // it, 86 for the ring of 62 and 24 and 195 for that of 165 and 30, so the picture needs at least
  // that much room.
  const double cx = pen.width() / 2.0, cy = pen.height() / 2.0;
  pen.ring(cx, cy, radius, thickness, colour);
  pen.polygon({{cx, cy - radius - thickness}, {cx + 18, cy - radius + 16}, {cx - 18, cy - radius + 16}},
              ArtPen::RED);
}

void arm(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  const double cx = pen.width() / 2.0, cy = pen.height() / 2.0;
  pen.line(cx, cy, cx, 16, 10, ArtPen::GOLD);
  // The disc spans y 2 to 30 and so stays just inside the top edge.
  pen.disc(cx, 16, 14, ArtPen::RED);
}

void device(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(SKY);
  // The marks of the rings stand home under this pointer.
  pen.polygon({{518, 110}, {500, 80}, {536, 80}}, ArtPen::WHITE);
}

Painters faces(Lock lock, const std::string& prefix, int symbols) {
  Painters painters;
  // Symbols count from 1 to match the asset names s1, s2 and so on. The lambda copies lock and s,
  // because it runs after this loop has ended and references would dangle.
  for (int s = 1; s <= symbols; ++s)
    painters[prefix + std::to_string(s)] = [lock, s](rt::BitmapData& p) { Room14Art::face(p, lock, s); };
  return painters;
}

}  // namespace

// The symbol must lie between 1 and the size of the lock's set; it is used as an index less one,
// with no check here.
void Room14Art::face(rt::BitmapData& face, Lock lock, int symbol) {
  ArtPen pen(face);
  pen.fill(ArtPen::PAPER);
  // The frame grows with the face but never falls below 2 pixels: a width of 141 gives 4, while 48
  // would give 1 and is raised to 2.
  pen.frame(0, 0, pen.width(), pen.height(), std::max(2, pen.width() / 30), ArtPen::INK);
  const auto pick = [&](const auto& set) { return set[size_t(symbol - 1)]; };
  // Chain is the fallback, so a new Lock value would draw the chain's symbols until it gets a case
  // here.
  const auto shape = lock == Lock::Wall     ? pick(Room14Clues::wallSymbols)
                     : lock == Lock::Garden ? pick(Room14Clues::gardenSymbols)
                                            : pick(Room14Clues::chainSymbols);
  // The shorter side sets the size, which keeps the symbol inside tall faces: 62 by 110 gives
  // 46.5.
  pen.symbol(shape, pen.width() / 2.0, pen.height() / 2.0, std::min(pen.width(), pen.height()) * 0.75,
             lock == Lock::Garden ? ArtPen::GREEN : ArtPen::INK);
}

DocumentCatalog::Painters Room14Art::painters() {
  // ring() needs more than a bitmap, so lambdas fix its radius, thickness and colour for each of
  // the two rings.
  Painters painters{
      {"Room14Right_background", rightView},
      {"Room14Scope_background", telescope},
      {"Room14Desk_backgorund", deskTop},
      {"Room14MinigamePlanet_background", device},
      {"Room14MinigamePlanet_rotator1", arm},
      {"Room14MinigamePlanet_rotator2", [](rt::BitmapData& p) { ring(p, 62, 24, ArtPen::GREEN); }},
      {"Room14MinigamePlanet_rotator3", [](rt::BitmapData& p) { ring(p, 165, 30, ArtPen::BLUE); }},
  };
  // The last number is how many symbols are painted for that lock, so it must not exceed the size
  // of its set in Room14Clues.
  for (auto part : {faces(Lock::Wall, "Room14MinigameWall_lock8_s", 4),
                    faces(Lock::Garden, "Room14MinigameGarden_lock4_s", 4),
                    faces(Lock::Chain, "Room14CombinationLock_lock4_s", 5)})
    painters.insert(part.begin(), part.end());
  return painters;
}

}  // namespace qg
