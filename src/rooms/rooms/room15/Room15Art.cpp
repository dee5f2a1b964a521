/*
 * Draws the pictures of room 15 that the player has to read, and hands them out as painters keyed
 * by document and sprite name. The dials and the paper draw their symbols through the same
 * chestFace and take them from Room15Clues, so a changed code or symbol shows up in both. The
 * tiles of each puzzle are cut from one whole picture, and the scroll scales down the same panel
 * that the final tiles are cut from.
 */
#include "rooms/room15/Room15Art.h"

#include <algorithm>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room15/Room15Clues.h"

namespace qg {

namespace {

using Painters = DocumentCatalog::Painters;

// What each code brings out, as the chest shows it: the dog, the egg, the blue gem, the
// diamond.
void prize(ArtPen& pen, int code, double cx, double cy) {
  // The case numbers are positions in chestCodes(), so reordering the codes means reordering these
  // cases.
  switch (code) {
    case 0:
      pen.disc(cx, cy, 22, 0xFF9A6A3A);
      pen.disc(cx - 18, cy - 18, 9, 0xFF6A4A2A);
      pen.disc(cx + 18, cy - 18, 9, 0xFF6A4A2A);
      pen.disc(cx - 7, cy - 3, 3, ArtPen::INK);
      pen.disc(cx + 7, cy - 3, 3, ArtPen::INK);
      return;
    case 1:
      pen.disc(cx, cy + 2, 20, ArtPen::WHITE);
      pen.disc(cx, cy - 10, 15, ArtPen::WHITE);
      return;
    case 2:
      return pen.symbol(ArtPen::Symbol::Diamond, cx, cy, 50, ArtPen::BLUE);
    // Code 3, the diamond, has the same shape as the blue gem; the white fill and the gold ring
    // tell them apart.
    default:
      pen.symbol(ArtPen::Symbol::Diamond, cx, cy, 50, ArtPen::WHITE);
      return pen.ring(cx, cy, 26, 3, ArtPen::GOLD);
  }
}

void worldList(rt::BitmapData& picture) {
  using Art = Room15Art;
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 6, 0xFF8A6A3A);
  const auto codes = Room15Clues::chestCodes();
  // One scratch face serves the whole list, since chestFace repaints it fully before each paste.
  rt::BitmapData face(Art::listFace, Art::listFace);
  for (size_t k = 0; k < codes.size(); ++k) {
    // Row 3 starts at 14 + 70 x 3 = 224 and ends at 286. Its faces start at x = 140, 210 and 280,
    // and its prize is centred on y = 255.
    const int top = Art::listTop + Art::listPitch * int(k);
    prize(pen, int(k), 70, top + Art::listFace / 2.0);
    for (size_t d = 0; d < codes[k].size(); ++d) {
      Art::chestFace(face, codes[k][d]);
      pen.paste(face, Art::listLeft + (Art::listFace + 8) * int(d), top);
    }
  }
}

// The drained pool's floor: a sun over waves, light from the top.
rt::BitmapData poolFloor() {
  rt::BitmapData picture(420, 420);
  for (int y = 0; y < 420; ++y)
    for (int x = 0; x < 420; ++x) {
      // Red and blue change with y and green with x, so a turned tile no longer matches its
      // neighbours. Each channel stays below 256 (red 40 to 160, green 90 to 189, blue 160 to
      // 239), so the shifts below never spill into another channel.
      const uint32_t r = uint32_t(40 + 120 * (420 - y) / 420), g = uint32_t(90 + 100 * x / 420),
                     b = uint32_t(160 + 80 * y / 420);
      picture.setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
    }
  ArtPen pen(picture);
  pen.disc(210, 120, 70, ArtPen::GOLD);
  for (int wave = 0; wave < 3; ++wave)
    for (int x = 0; x < 420; x += 70)
      pen.polygon(
          {{double(x), 260.0 + wave * 50}, {x + 35.0, 230.0 + wave * 50}, {x + 70.0, 260.0 + wave * 50}},
          ArtPen::WHITE);
  pen.arrow(60, 200, 60, 40, 14, ArtPen::RED);
  pen.arrow(360, 200, 360, 40, 14, ArtPen::RED);
  return picture;
}

// The final panel: a portal ring round a gem, under a crescent.
rt::BitmapData panel() {
  // The side of 384 is three tiles of 128; slices() relies on it, and scroll() repeats the number
  // when it samples.
  rt::BitmapData picture(384, 384, 0xFF2A2440);
  ArtPen pen(picture);
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 384; ++x)
      picture.setPixel32(x, y,
                         0xFF000000 | (uint32_t(40 + 160 * x / 384) << 16) |
                             (uint32_t(30 + 60 * y / 384) << 8) | uint32_t(120 + 100 * y / 384));
  pen.ring(192, 200, 130, 28, ArtPen::GOLD);
  pen.symbol(ArtPen::Symbol::Diamond, 192, 200, 150, ArtPen::GREEN);
  pen.symbol(ArtPen::Symbol::Moon, 70, 64, 90, ArtPen::WHITE);
  pen.symbol(ArtPen::Symbol::Star, 320, 330, 70, ArtPen::WHITE);
  pen.line(0, 384, 384, 0, 8, ArtPen::INK);
  return picture;
}

// The scroll: the panel whole, so the tiles' places can be read off it.
void scroll(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  const auto whole = panel();
  // A 400 x 300 picture gives a square of 276, placed at (62, 12). Each pixel takes the nearest
  // lower source pixel: x = 275 reads column 275 * 384 / 276 = 382, still inside the panel.
  const int size = std::min(picture.width(), picture.height()) - 24;
  const int left = (picture.width() - size) / 2, top = (picture.height() - size) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      picture.setPixel32(left + x, top + y, whole.getPixel32(x * 384 / size, y * 384 / size));
  pen.frame(left, top, size, size, 3, ArtPen::INK);
}

Painters slices() {
  Painters painters;
  // Tiles are numbered row by row: slice 7 has column 7 % 5 = 2 and row 7 / 5 = 1, so it is cut
  // from (168, 84). The lambda captures k by value because it runs after the loop has ended.
  for (int k = 0; k < 25; ++k)
    painters["Room15PoolPuzzle_rotationPuzzle_slice" + std::to_string(k)] = [k](rt::BitmapData& p) {
      // Painted on first use and then shared by the 25 painters, which are copies of one lambda
      // type with a single static.
      static const rt::BitmapData whole = poolFloor();
      ArtPen(p).copyFrom(whole, 84 * (k % 5), 84 * (k / 5));
    };
  for (int k = 0; k < 9; ++k)
    painters["Room15FinalPuzzle_puzzle_slice" + std::to_string(k)] = [k](rt::BitmapData& p) {
      static const rt::BitmapData whole = panel();
      ArtPen(p).copyFrom(whole, 128 * (k % 3), 128 * (k / 3));
    };
  return painters;
}

Painters chestDials() {
  Painters painters;
  // Sprite names count from c1 but positions from 0, so lock2_c4 draws position 3, the diamond
  // symbol.
  for (int lock = 1; lock <= 3; ++lock)
    for (int c = 1; c <= 10; ++c)
      painters["Room15Chest_lock" + std::to_string(lock) + "_c" + std::to_string(c)] =
          [c](rt::BitmapData& p) { Room15Art::chestFace(p, c - 1); };
  return painters;
}

}  // namespace

// The position must be 0 to 9, as it indexes chestSymbols directly. The symbol takes 70 percent of
// the shorter side, so it fits both the tall dials and the square faces of the paper.
void Room15Art::chestFace(rt::BitmapData& face, int position) {
  ArtPen pen(face);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 3, ArtPen::INK);
  pen.symbol(Room15Clues::chestSymbols[size_t(position)], pen.width() / 2.0, pen.height() / 2.0,
             std::min(pen.width(), pen.height()) * 0.7, ArtPen::INK);
}

DocumentCatalog::Painters Room15Art::painters() {
  Painters painters{
      {"Room15WorldListZoom_zoom", worldList},
      {"Room15FinalPuzzleHint_zoom", scroll},
      // The shadow lies over the tiles: only its rim darkens them.
      {"Room15PoolPuzzle_shadow",
       [](rt::BitmapData& p) {
         ArtPen pen(p);
         pen.clear();
         pen.frame(0, 0, p.width(), p.height(), 10, 0x80000000);
       }},
  };
  // insert keeps an entry that is already there; the key prefixes of the parts differ, so nothing
  // is dropped.
  for (auto part : {slices(), chestDials()}) painters.insert(part.begin(), part.end());
  return painters;
}

}  // namespace qg
