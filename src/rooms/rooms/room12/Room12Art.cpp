#include "rooms/room12/Room12Art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room12/Room12Clues.h"

namespace qg {

namespace {

using Painters = DocumentCatalog::Painters;
constexpr uint32_t WAX = 0xFFF4EEDC, WOOD = 0xFF5A3A22, DARK = 0xFF1E1A18;

// The tune on a keyboard of the piano's eight keys: the number on a key is its place in
// the tune.
void sheet(rt::BitmapData& picture) {
  using Art = Room12Art;
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, pen.width(), pen.height(), 4, ArtPen::INK);
  const double top = 10, height = pen.height() - 20, keyWidth = Art::sheetKeyWidth(pen.width());
  for (int k = 0; k < Room12Clues::keys; ++k)
    pen.frame(Art::sheetKeysLeft + keyWidth * k, top, keyWidth, height, 3, ArtPen::INK);
  const auto tune = Room12Clues::tune();
  for (size_t i = 0; i < tune.size(); ++i)
    pen.centredText(Art::sheetKeysLeft + keyWidth * (tune[i] + 0.5), top + height / 2, std::to_string(i + 1),
                    ArtPen::RED, keyWidth - 8, height - 8);
}

void pianoBackground(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(WOOD);
  const double lefts[] = {62, 174, 290, 402, 513, 625, 737, 849};
  for (double left : lefts) {
    pen.rect(left, 282, 112, 397, WAX);
    pen.frame(left, 282, 112, 397, 4, ArtPen::INK);
  }
}

// A pressed key: sunk and lit gold.
void keyDown(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::GOLD);
  pen.frame(0, 0, pen.width(), pen.height(), 8, ArtPen::INK);
}

void candle(rt::BitmapData& picture, bool lit) {
  ArtPen pen(picture);
  pen.clear();
  const double cx = pen.width() / 2.0;
  pen.rect(cx - 18, 60, 36, pen.height() - 64, WAX);
  pen.frame(cx - 18, 60, 36, pen.height() - 64, 3, ArtPen::INK);
  pen.line(cx, 60, cx, 48, 3, ArtPen::INK);
  if (lit) {
    pen.polygon({{cx, 4}, {cx + 16, 34}, {cx, 50}, {cx - 16, 34}}, ArtPen::GOLD);
    pen.disc(cx, 36, 7, ArtPen::RED);
  }
}

// A candle of the ring as the book draws it: a gold flame where it burns, a dark ring
// where it is out.
void bookCandle(ArtPen& pen, double x, double y, bool lit) {
  if (lit)
    pen.disc(x, y, 15, ArtPen::GOLD);
  else
    pen.ring(x, y, 13, 5, ArtPen::INK);
}

void bookshelf(rt::BitmapData& picture) {
  using Art = Room12Art;
  ArtPen pen(picture);
  pen.fill(WOOD);
  for (double y : {150.0, 380.0, 610.0}) pen.rect(0, y, pen.width(), 14, DARK);
  pen.rect(Art::ringX - 180, Art::ringY - 180, 360, 360, ArtPen::PAPER);
  pen.frame(Art::ringX - 180, Art::ringY - 180, 360, 360, 6, ArtPen::INK);
  for (int k = 0; k < 8; ++k) {
    // Clockwise from the upper left: a quarter turn back from the top, then eighths.
    const double a = -3 * std::numbers::pi / 4 + k * std::numbers::pi / 4;
    bookCandle(pen, Art::ringX + Art::innerRadius * std::cos(a), Art::ringY + Art::innerRadius * std::sin(a),
               Room12Clues::innerLit[size_t(k)]);
    bookCandle(pen, Art::ringX + Art::outerRadius * std::cos(a), Art::ringY + Art::outerRadius * std::sin(a),
               Room12Clues::outerLit[size_t(k)]);
  }
}

// The pane the glass pieces are cut from, in the window view's pixels: a rose of coloured
// petals round its centre, lead lines through it.
uint32_t pane(int x, int y) {
  static constexpr uint32_t colours[] = {0xFFD03A2F, 0xFFE0B030, 0xFF3C9A48, 0xFF2F62C8,
                                         0xFF9A40B0, 0xFF30B0B0, 0xFFE07030, 0xFF6080E0};
  const double dx = x - 470, dy = y - 285, r = std::hypot(dx, dy);
  if (std::fmod(r, 60) < 6) return ArtPen::INK;
  const int petal = int(std::floor((std::atan2(dy, dx) + std::numbers::pi) / (std::numbers::pi / 4))) % 8;
  return colours[(petal + int(r / 60)) % 8];
}

void windowBackground(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(WOOD);
  pen.rect(300, 110, 340, 350, DARK);
  pen.frame(300, 110, 340, 350, 10, ArtPen::INK);
}

Painters glass() {
  // Each piece's place, where its slice of the pane lies.
  static constexpr int places[8][2] = {{327, 287}, {454, 358}, {320, 245}, {487, 325},
                                       {488, 305}, {529, 213}, {358, 358}, {434, 127}};
  Painters painters;
  for (int i = 0; i < 8; ++i)
    painters["Room12Window_piece" + std::to_string(i + 1)] = [i](rt::BitmapData& picture) {
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
          picture.setPixel32(x, y, pane(places[i][0] + x, places[i][1] + y));
    };
  return painters;
}

}  // namespace

DocumentCatalog::Painters Room12Art::painters() {
  Painters painters{
      {"Room12Piano_sheetPlaced", sheet},
      {"Room12Angel_sheet", sheet},
      {"Room12Piano_background", pianoBackground},
      {"Room12Bookshelf_background", bookshelf},
      {"Room12Window_background", windowBackground},
      {"Room12CandlePuzzle_lock16_s1", [](rt::BitmapData& p) { candle(p, false); }},
  };
  for (int k = 1; k <= 8; ++k) painters["Room12Piano_buttonDown" + std::to_string(k)] = keyDown;
  for (const char* lit : {"lock16_s2", "lock15_s2", "lock14_s2", "lock13_s2", "lock12_s2", "lock11_s2",
                          "lock7_s2", "lock6_s2", "lock5_s2"})
    painters[std::string("Room12CandlePuzzle_") + lit] = [](rt::BitmapData& p) { candle(p, true); };
  auto pieces = glass();
  painters.insert(pieces.begin(), pieces.end());
  return painters;
}

}  // namespace qg
