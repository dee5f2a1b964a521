/*
 * Paints the pictures that carry the room's clues, and hands them out as a map from picture name
 * to painter. The answers come from Room13Clues, so the desk's grid and the notebook follow any
 * change made there. The picture lock's faces and its solved picture are drawn from the same
 * painting, and the notebook shares endFace with the final lock, so a clue looks like what it
 * stands for.
 */
#include "rooms/room13/Room13Art.h"

#include <string>

#include "export/ArtPen.h"
#include "rooms/room13/Room13Clues.h"

namespace qg {

namespace {

using Painters = DocumentCatalog::Painters;
constexpr uint32_t STONE = 0xFF6A625A, WOOD = 0xFF5A3A22;

// The desk, and pinned above it a grid of the wall's nine buttons numbered in their order.
void desk(rt::BitmapData& picture) {
  using Art = Room13Art;
  ArtPen pen(picture);
  pen.fill(WOOD);
  pen.rect(Art::gridLeft - 10, Art::gridTop - 10, Art::gridCell * 3 + 20, Art::gridCell * 3 + 20,
           ArtPen::PAPER);
  const auto order = Room13Clues::brickOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    // A position counts along the rows of three. The first entry, 1, gives row 0, column 1, so the
    // number 1 goes at x 824, y 130; the eighth entry, 3, gives row 1, column 0, so the 8 goes at
    // x 766, y 188.
    const int row = order[i] / 3, column = order[i] % 3;
    const double x = Art::gridLeft + Art::gridCell * column, y = Art::gridTop + Art::gridCell * row;
    pen.frame(x, y, Art::gridCell, Art::gridCell, 3, ArtPen::INK);
    pen.centredText(x + Art::gridCell / 2.0, y + Art::gridCell / 2.0, std::to_string(i + 1), ArtPen::RED,
                    Art::gridCell - 20, Art::gridCell - 20);
  }
}

void brickWall(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(0xFF8A5040);
  for (int row = 0; row * 50 < pen.height(); ++row) {
    pen.rect(0, row * 50, pen.width(), 4, 0xFF402820);
    // Odd rows start their joints at 60, half of the 120 spacing, which staggers the bricks.
    for (int x = (row % 2) * 60; x < pen.width(); x += 120) pen.rect(x, row * 50, 4, 50, 0xFF402820);
  }
  // The nine buttons, three rows of three.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // Row 1, column 2 gives x 587 and y 286, and the stone starts 8 further in, at 595, 294.
      const double x = 317 + 135 * column, y = 152 + 134 * row;
      pen.rect(x + 8, y + 8, 113, 96, STONE);
      pen.frame(x + 8, y + 8, 113, 96, 5, ArtPen::INK);
    }
}

void glow(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  pen.disc(pen.width() / 2.0, pen.height() / 2.0, pen.height() / 2.0 - 4, 0xFFFFF080);
}

// The painting the four panels are cut from: a moon over hills and a tree, the sky
// dark above; 812 wide, the panels 190 wide from 0, 208, 415 and 622.
rt::BitmapData painting() {
  rt::BitmapData picture(812, 320);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 812; ++x) {
      // Whole-number steps from top to bottom: red runs from 20 to 79, green from 30 to 109, blue
      // from 90 to 209. All stay below 256, so no channel spills into its neighbour when shifted.
      const uint32_t r = uint32_t(20 + 60 * y / 320), g = uint32_t(30 + 80 * y / 320),
                     b = uint32_t(90 + 120 * y / 320);
      picture.setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
    }
  ArtPen pen(picture);
  // Each panel gets a mark in its sky, so a turned face can be told from the upright one: stars in
  // the first and third, this moon in the second, the tree in the fourth.
  pen.disc(300, 80, 50, ArtPen::PAPER);
  pen.polygon({{0, 320}, {0, 220}, {180, 150}, {360, 230}, {520, 140}, {812, 240}, {812, 320}},
              ArtPen::GREEN);
  pen.rect(640, 120, 26, 140, WOOD);
  pen.disc(653, 110, 60, 0xFF2A6A30);
  pen.symbol(ArtPen::Symbol::Star, 90, 60, 50, ArtPen::GOLD);
  pen.symbol(ArtPen::Symbol::Star, 500, 50, 40, ArtPen::GOLD);
  return picture;
}

// Panel i's face s: its own slice of the painting, upright only on the fourth; the
// others show it upside down, mirrored, or both.
void panel(rt::BitmapData& picture, int i, int s) {
  // Painted once, on the first call, and then shared by all the faces.
  static const rt::BitmapData whole = painting();
  static constexpr int lefts[] = {0, 208, 415, 622};
  const int w = picture.width(), h = picture.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Face 1 is upside down, 2 mirrored, 3 both, 4 untouched. With a width of 190, the left
      // column of the second panel's face 3 reads from x 208 + 189 = 397. The picture may be at
      // most 190 wide and 320 high, or the last panel would read past the painting.
      const int sx = (s == 2 || s == 3) ? w - 1 - x : x, sy = (s == 1 || s == 3) ? h - 1 - y : y;
      picture.setPixel32(x, y, whole.getPixel32(lefts[i] + sx, sy));
    }
}

void notebook(rt::BitmapData& picture) {
  using Art = Room13Art;
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 8, WOOD);
  pen.line(pen.width() / 2.0, 0, pen.width() / 2.0, pen.height(), 4, WOOD);
  for (size_t i = 0; i < Room13Clues::endCode.size(); ++i) {
    const int s = Room13Clues::endCode[i];
    auto [w, h] = Art::endFaceSize(s);
    // endFace fills its whole picture, so each symbol is drawn on a small one and pasted. The
    // fourth, i = 3, goes in column 1, row 1, at x 420, y 180.
    rt::BitmapData face(w, h);
    Art::endFace(face, s);
    pen.paste(face, Art::notebookLeft + Art::notebookPitchX * int(i % 2),
              Art::notebookTop + Art::notebookPitchY * int(i / 2));
  }
}

}  // namespace

std::pair<int, int> Room13Art::endFaceSize(int symbol) {
  return symbol == 5 ? std::pair{84, 84} : symbol == 6 ? std::pair{88, 62} : std::pair{80, 70};
}

void Room13Art::endFace(rt::BitmapData& face, int symbol) {
  ArtPen pen(face);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 3, ArtPen::INK);
  // Symbols count from 1 and the array from 0. The number must be 1 to 6, since 0 would wrap to a
  // huge index.
  pen.symbol(Room13Clues::endSymbols[size_t(symbol - 1)], pen.width() / 2.0, pen.height() / 2.0,
             std::min(pen.width(), pen.height()) * 0.75, ArtPen::INK);
}

DocumentCatalog::Painters Room13Art::painters() {
  Painters painters{
      {"Room13Desk_background", desk},
      {"Room13MinigameBrick_background", brickWall},
      {"Room13MinigameBrick_marker9", glow},
      {"Room13Picture_solved", [](rt::BitmapData& p) { ArtPen(p).copyFrom(painting(), 0, 0); }},
      {"Room13Notebook_background", notebook},
  };
  for (int i = 0; i < 4; ++i)
    for (int s = 1; s <= 4; ++s)
      painters["Room13Picture_lock" + std::to_string(i + 1) + "_s" + std::to_string(s)] =
          [i, s](rt::BitmapData& p) { panel(p, i, s); };
  for (int s = 1; s <= 6; ++s)
    painters["Room13MinigameEnd_lock6_s" + std::to_string(s)] = [s](rt::BitmapData& p) {
      Room13Art::endFace(p, s);
    };
  return painters;
}

}  // namespace qg
