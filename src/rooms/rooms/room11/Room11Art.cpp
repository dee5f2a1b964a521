#include "rooms/room11/Room11Art.h"

#include <string>

#include "export/ArtPen.h"
#include "rooms/room11/Room11Clues.h"

namespace qg {

namespace {

using Painters = DocumentCatalog::Painters;
constexpr uint32_t STONE = 0xFF3E3A36, SLATE = 0xFF5C6670;

// The dark chamber, lit: the statue's code carved into the wall in the dials' own faces,
// the top row above the bottom one.
void chamber(rt::BitmapData& picture) {
  using Art = Room11Art;
  ArtPen pen(picture);
  pen.fill(STONE);
  pen.rect(Art::carvingLeft - 14, Art::carvingTop - 14, Art::carvingPitch * 4 + 14, 214, 0xFF201D1A);
  rt::BitmapData top(Art::topFaceWidth, Art::topFaceHeight),
      bottom(Art::bottomFaceWidth, Art::bottomFaceHeight);
  for (int i = 0; i < 4; ++i) {
    Art::statueFace(top, true, Room11Clues::topCode[size_t(i)]);
    pen.paste(top, Art::carvingLeft + Art::carvingPitch * i, Art::carvingTop);
    Art::statueFace(bottom, false, Room11Clues::bottomCode[size_t(i)]);
    pen.paste(bottom, Art::carvingLeft + Art::carvingPitch * i, Art::carvingBottomTop);
  }
}

// The picture the column's tiles are cut from: a king on a chessboard under a gradient
// sky; light falls from the top, so a turned tile shows it at once.
rt::BitmapData column() {
  rt::BitmapData picture(744, 375);
  for (int y = 0; y < 375; ++y)
    for (int x = 0; x < 744; ++x) {
      const uint32_t r = uint32_t(30 + 150 * y / 375), g = uint32_t(40 + 120 * y / 375),
                     b = uint32_t(120 + 100 * x / 744);
      picture.setPixel32(x, y, 0xFF000000 | (r << 16) | (g << 8) | b);
    }
  ArtPen pen(picture);
  // Squares of 50: their edges never fall on a tile's.
  for (int col = 0; col * 50 < 744; ++col)
    for (int row = 0; row < 3; ++row)
      pen.rect(col * 50, 255 + row * 50, 50, 50, (col + row) % 2 ? ArtPen::INK : ArtPen::PAPER);
  // The king: crown, head, body on its base.
  pen.polygon({{300, 240}, {444, 240}, {420, 150}, {324, 150}}, ArtPen::GOLD);
  pen.disc(372, 120, 34, ArtPen::GOLD);
  pen.rect(362, 30, 20, 60, ArtPen::GOLD);
  pen.rect(342, 48, 60, 18, ArtPen::GOLD);
  pen.rect(290, 240, 164, 22, ArtPen::GOLD);
  pen.symbol(ArtPen::Symbol::Star, 110, 70, 90, ArtPen::WHITE);
  pen.symbol(ArtPen::Symbol::Moon, 630, 80, 100, ArtPen::WHITE);
  // The board alone looks the same turned half round: an arrow on each of its tiles.
  for (int col = 0; col < 6; ++col) pen.arrow(62 + 124 * col, 365, 62 + 124 * col, 272, 12, ArtPen::RED);
  pen.arrow(560, 230, 560, 130, 16, ArtPen::RED);
  pen.arrow(180, 230, 180, 130, 16, ArtPen::RED);
  return picture;
}

Painters tiles() {
  Painters painters;
  for (int k = 0; k < 18; ++k)
    painters["Room11Minigame_rotationPuzzle_slice" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      static const rt::BitmapData whole = column();
      ArtPen(picture).copyFrom(whole, 124 * (k % 6), 125 * (k / 6));
    };
  return painters;
}

Painters dials() {
  Painters painters;
  for (int s = 1; s <= 8; ++s) {
    painters["Room11MinigameStatue_lock4_s" + std::to_string(s)] = [s](rt::BitmapData& p) {
      Room11Art::statueFace(p, true, s);
    };
    painters["Room11MinigameStatue_lock8_s" + std::to_string(s)] = [s](rt::BitmapData& p) {
      Room11Art::statueFace(p, false, s);
    };
  }
  return painters;
}

}  // namespace

void Room11Art::statueFace(rt::BitmapData& face, bool top, int symbol) {
  ArtPen pen(face);
  pen.fill(top ? SLATE : 0xFF3A4E3A);
  pen.frame(0, 0, pen.width(), pen.height(), 4, ArtPen::INK);
  const auto& symbols = top ? Room11Clues::topSymbols : Room11Clues::bottomSymbols;
  pen.symbol(symbols[size_t(symbol - 1)], pen.width() / 2.0, pen.height() / 2.0, pen.height() * 0.7,
             top ? ArtPen::GOLD : ArtPen::WHITE);
}

DocumentCatalog::Painters Room11Art::painters() {
  Painters painters{{"Room11Hole_background", chamber}};
  for (auto part : {tiles(), dials()}) painters.insert(part.begin(), part.end());
  return painters;
}

}  // namespace qg
