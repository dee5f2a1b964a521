#include "rooms/room03/Room3Art.h"

#include <string>

#include "rooms/room03/Room3Clock.h"
#include "rooms/room03/Room3Clues.h"

namespace qg {

namespace {

// The code's plate sits on the face below its middle, between circles 6, 5 and 4.
constexpr double CIRCLE_SIZE = 70, TILE = 40, TILE_GAP = 6, PLATE_TOP = 454;
constexpr uint32_t WALL = 0xFF6A4A32;

// The circles' places, as the clock lays them out (circle1 at the top, clockwise).
std::pair<double, double> circleCentre(int circle) {
  const Room3Clock clock;
  const auto& blink = clock.blinkCollection.at(size_t(circle - 1));
  return {blink->x() + CIRCLE_SIZE / 2, blink->y() + CIRCLE_SIZE / 2};
}

// The middle of the clock's circles.
std::pair<double, double> faceCentre() {
  const auto top = circleCentre(1), bottom = circleCentre(5);
  return {top.first, (top.second + bottom.second) / 2};
}

void chestDial(rt::BitmapData& picture, ArtPen::Symbol symbol) {
  ArtPen pen(picture);
  pen.symbolTile(symbol, 0, 0, pen.width(), pen.height(), Room3Art::BRASS, Room3Art::WOOD);
}

// The standing clock: eight circles round its face, and the chest code on a plate in
// the face.
void clock(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(WALL);
  const auto [cx, cy] = faceCentre();
  pen.rect(cx - 290, 0, 580, pen.height(), Room3Art::WOOD);
  pen.disc(cx, cy, 280, Room3Art::FACE);
  pen.ring(cx, cy, 280, 10, Room3Art::BRASS);
  for (int circle = 1; circle <= 8; ++circle) {
    const auto [x, y] = circleCentre(circle);
    pen.disc(x, y, CIRCLE_SIZE / 2 - 4, 0xFFD8CCB0);
    pen.ring(x, y, CIRCLE_SIZE / 2 - 4, 6, ArtPen::INK);
  }
  pen.line(cx, cy, cx, cy - 150, 8, ArtPen::INK);  // the hands
  pen.line(cx, cy, cx + 100, cy + 40, 8, ArtPen::INK);
  const auto first = Room3Art::plateTile(0), last = Room3Art::plateTile(Room3Clues::CHEST_CODE.size() - 1);
  pen.rect(first.x - 3, first.y - 3, last.x + last.w - first.x + 6, first.h + 6, Room3Art::WOOD);
  for (size_t dial = 0; dial < Room3Clues::CHEST_CODE.size(); ++dial) {
    const auto tile = Room3Art::plateTile(dial);
    pen.symbolTile(Room3Clues::symbolOf(Room3Clues::CHEST_CODE[dial]), tile.x, tile.y, tile.w, tile.h,
                   Room3Art::BRASS, Room3Art::WOOD);
  }
}

// A pressed circle lights up.
void blink(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  pen.disc(pen.width() / 2.0, pen.height() / 2.0, pen.width() / 2.0 - 2, ArtPen::GOLD);
  pen.ring(pen.width() / 2.0, pen.height() / 2.0, pen.width() / 2.0 - 4, 4, ArtPen::WHITE);
}

// The letter: the clock's circles drawn small, the ones to press numbered in order.
void letter(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 6, 0xFFB8A888);
  for (int circle = 1; circle <= 8; ++circle) {
    const auto [x, y] = Room3Art::letterCircle(circle, pen.width());
    pen.ring(x, y, Room3Art::LETTER_RING, 5, ArtPen::INK);
  }
  for (size_t step = 0; step < Room3Clues::CIRCLE_ORDER.size(); ++step) {
    const auto [x, y] = Room3Art::letterCircle(Room3Clues::CIRCLE_ORDER[step], pen.width());
    pen.disc(x, y, Room3Art::LETTER_RING - 2, ArtPen::RED);
    pen.centredText(x, y, std::to_string(step + 1), ArtPen::WHITE, Room3Art::LETTER_RING * 1.3,
                    Room3Art::LETTER_RING * 1.4);
  }
}

void faceOpen(rt::BitmapData& picture) {
  ArtPen pen(picture);
  const double c = pen.width() / 2.0;
  pen.fill(Room3Art::FACE);
  pen.disc(c, c, c * 0.8, 0xFF2A2018);           // the hollow behind the face
  pen.ring(c, c, c * 0.45, 6, Room3Art::BRASS);  // where the gear goes
}

void gearPlaced(rt::BitmapData& picture) {
  faceOpen(picture);
  ArtPen pen(picture);
  const double c = pen.width() / 2.0;
  pen.symbol(ArtPen::Symbol::Star, c, c, c * 1.1, Room3Art::BRASS);
  pen.disc(c, c, c * 0.12, ArtPen::INK);
}

}  // namespace

ArtPen::Box Room3Art::plateTile(size_t dial) {
  const double row = 5 * TILE + 4 * TILE_GAP;
  return {faceCentre().first - row / 2 + double(dial) * (TILE + TILE_GAP), PLATE_TOP, TILE, TILE};
}

std::pair<double, double> Room3Art::letterCircle(int circle, double letterSize) {
  // The letter's drawing is the clock's circles at 0.7 of their size, in its middle.
  constexpr double SCALE = 0.7;
  const auto [cx, cy] = faceCentre();
  const auto [x, y] = circleCentre(circle);
  return {letterSize / 2 + (x - cx) * SCALE, letterSize / 2 + (y - cy) * SCALE};
}

DocumentCatalog::Painters Room3Art::painters() {
  DocumentCatalog::Painters painters;
  for (int k = 1; k <= int(Room3Clues::SYMBOLS.size()); ++k)
    painters["Room3Chest_lock5_a" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      chestDial(picture, Room3Clues::symbolOf(k));
    };
  for (int k = 1; k <= 8; ++k) painters["Room3Clock_blink" + std::to_string(k)] = blink;
  painters["Room3Clock_background"] = clock;
  painters["Room3Clock_faceOpen"] = faceOpen;
  painters["Room3Clock_gearPlaced"] = gearPlaced;
  painters["Room3Main_faceOpen"] = faceOpen;
  painters["Room3Main_gearPlaced"] = gearPlaced;
  painters["Room3LetterZoom_zoom"] = letter;
  return painters;
}

}  // namespace qg
