#include "rooms/room10/Room10Art.h"

#include <cmath>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room10/Room10Bottle.h"
#include "rooms/room10/Room10Clues.h"

namespace qg {

namespace {

// A card's face: its pair's colour.
void drawFace(rt::BitmapData& picture, int pair) {
  ArtPen pen(picture);
  const double w = picture.width(), h = picture.height();
  pen.fill(ArtPen::WHITE);
  pen.frame(0, 0, w, h, 4, ArtPen::INK);
  pen.disc(w / 2, h / 2, std::min(w, h) * 0.32, Room10Clues::COLOURS[pair - 1]);
}

// Every card's back is the same, so only the faces tell the pairs.
void drawBack(rt::BitmapData& picture) {
  ArtPen pen(picture);
  const double w = picture.width(), h = picture.height();
  pen.fill(0xFF28305A);
  for (double d = -h; d < w; d += 18) pen.line(d, 0, d + h, h, 3, 0xFF4A5690);
  pen.frame(0, 0, w, h, 4, ArtPen::INK);
}

// The solved cards' strip: the presses' order, numbered, as the pairs' colours.
void drawOrder(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  for (int n = 0; n < int(Room10Clues::NEEDLE_SEQUENCE.size()); ++n) {
    const auto [x, y] = Room10Art::orderSpot(n);
    pen.text(x - 40, y - 10, std::to_string(n + 1), ArtPen::INK, 3);
    pen.disc(x, y, 12, Room10Clues::COLOURS[Room10Clues::NEEDLE_SEQUENCE[n]]);
    if (n + 1 < int(Room10Clues::NEEDLE_SEQUENCE.size())) pen.arrow(x + 22, y, x + 80, y, 3, ArtPen::GREY);
  }
}

// Page k: its colour stands for its symbol. Drawn on white, since pages multiply.
void drawPage(rt::BitmapData& picture, int k) {
  ArtPen pen(picture);
  pen.fill(ArtPen::WHITE);
  pen.disc(Room10Art::PAGE_COLOUR_X, Room10Art::PAGE_COLOUR_Y, 45, Room10Clues::COLOURS[k - 1]);
  pen.arrow(135, 70, 215, 70, 8, ArtPen::INK);
  pen.symbol(Room10Clues::SYMBOLS[k - 1], 285, 70, 110, ArtPen::INK);
}

// The book: light paper under the pages, which multiply, so their colours stay true.
void drawBook(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.rect(430, 170, 420, 200, ArtPen::PAPER);
  pen.frame(430, 170, 420, 200, 4, ArtPen::INK);
}

// The bottle: the four buttons round the needle slot, each with its symbol.
void drawBottle(rt::BitmapData& picture) {
  ArtPen pen(picture);
  const Room10Bottle bottle;
  for (size_t k = 0; k < bottle.buttonCollection.size(); ++k) {
    const auto area = bottle.buttonCollection[k]->hitArea();
    const double cx = area->x() + area->width() / 2, cy = area->y() + area->height() / 2;
    pen.disc(cx, cy, 48, ArtPen::GREY);
    pen.ring(cx, cy, 48, 4, ArtPen::INK);
    pen.symbol(Room10Clues::SYMBOLS[k], cx, cy, 64, ArtPen::INK);
  }
}

// A needle from the slot toward its button: the far corner of its picture from the slot.
void drawNeedle(rt::BitmapData& picture, int k) {
  ArtPen pen(picture);
  pen.clear();
  const Room10Bottle bottle;
  const auto& needle = bottle.needleCollection[k];
  const auto& slot = bottle.needleInserted;
  const double w = picture.width(), h = picture.height();
  const bool right = needle->x() + w / 2 > slot->x() + 12, down = needle->y() + h / 2 > slot->y() + 11;
  const double tipX = right ? w - 4 : 4, tipY = down ? h - 4 : 4;
  pen.line(w - tipX, h - tipY, tipX, tipY, 10, ArtPen::WHITE);
  pen.line(w - tipX, h - tipY, tipX, tipY, 5, ArtPen::RED);
  pen.disc(tipX, tipY, 5, ArtPen::RED);
}

void drawInserted(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  pen.disc(picture.width() / 2.0, picture.height() / 2.0, 8, ArtPen::INK);
}

// The matchbox label: light at the top, dark at the bottom, three matches leaning with
// their heads up, and a border round the whole; only upright tiles join into it.
rt::BitmapData makeLabel() {
  const int w = Room10Clues::TILE_W * Room10Clues::TILE_COLUMNS,
            h = Room10Clues::ROW_STEP + Room10Clues::TILE_H;
  rt::BitmapData picture(w, h, 0xFF000000);
  for (int y = 0; y < h; ++y) {
    const uint32_t red = 250 - 60 * y / h, green = 220 - 150 * y / h;
    for (int x = 0; x < w; ++x) picture.setPixel32(x, y, 0xFF000000 | (red << 16) | (green << 8) | 0x30);
  }
  ArtPen pen(picture);
  for (int i = 0; i < Room10Clues::TILE_COLUMNS; ++i) {
    const double x = Room10Clues::TILE_W * i + 50;
    pen.line(x, 60, x + 60, h - 30, 16, 0xFFF0E0B0);
    pen.disc(x, 50, 26, ArtPen::RED);
  }
  pen.frame(0, 0, w, h, 10, ArtPen::INK);
  return picture;
}

void drawTile(rt::BitmapData& picture, int k) {
  ArtPen(picture).copyFrom(Room10Art::label(), Room10Clues::TILE_W * (k % Room10Clues::TILE_COLUMNS),
                           Room10Clues::ROW_STEP * (k / Room10Clues::TILE_COLUMNS));
}

}  // namespace

const rt::BitmapData& Room10Art::label() {
  static const rt::BitmapData picture = makeLabel();
  return picture;
}

std::pair<double, double> Room10Art::orderSpot(int n) {
  // Clear of the buttons over the view's left corner.
  return {300 + n * 130.0, 15};
}

DocumentCatalog::Painters Room10Art::painters() {
  DocumentCatalog::Painters painters{{"Room10Cards_cardsSolved", drawOrder},
                                     {"Room10Bottle_background", drawBottle},
                                     {"Room10Bottle_needleInserted", drawInserted},
                                     {"Room10Book_background", drawBook}};
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    for (const char* side : {"X", "Y"}) {
      painters["Room10Cards_tile" + std::string(side) + n + "_c2"] = [k](rt::BitmapData& p) {
        drawFace(p, k);
      };
      painters["Room10Cards_tile" + std::string(side) + n + "_c1"] = drawBack;
    }
    painters["Room10Book_page" + n] = [k](rt::BitmapData& p) { drawPage(p, k); };
    painters["Room10Bottle_needle" + n] = [k](rt::BitmapData& p) { drawNeedle(p, k - 1); };
  }
  for (int k = 0; k < 6; ++k)
    painters["Room10Matchsticks_puzzle_slice" + std::to_string(k)] = [k](rt::BitmapData& p) {
      drawTile(p, k);
    };
  return painters;
}

}  // namespace qg
