/*
 * Draws the pictures that carry the chest code: the scroll and the symbol faces of a dial.
 * painters() hands them out as functions keyed by picture name. Both kinds go through drawFace, so
 * a symbol is drawn the same way on the scroll as on the dial.
 */
#include "rooms/room08/Room8Art.h"

#include <algorithm>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room08/Room8Clues.h"

namespace qg {

namespace {

// The scroll: the five dials' symbols in a row, read left to right as the dials stand.
void drawScroll(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.fill(ArtPen::PAPER);
  pen.frame(0, 0, picture.width(), picture.height(), 6, 0xFF8A6A3A);
  for (int place = 0; place < int(Room8Clues::DIALS_LEFT_TO_RIGHT.size()); ++place) {
    rt::BitmapData face(Room8Art::FACE, Room8Art::FACE);
    // Two lookups: the place gives a dial, and the dial gives its symbol number, counted from 1.
    Room8Art::drawFace(face, Room8Clues::CHEST_CODE[Room8Clues::DIALS_LEFT_TO_RIGHT[place]]);
    pen.paste(face, Room8Art::faceX(place), Room8Art::FACE_Y);
  }
  pen.arrow(Room8Art::faceX(0), Room8Art::FACE_Y + Room8Art::FACE + 40, Room8Art::faceX(4) + Room8Art::FACE,
            Room8Art::FACE_Y + Room8Art::FACE + 40, 6, ArtPen::INK);
}

}  // namespace

void Room8Art::drawFace(rt::BitmapData& picture, int k) {
  ArtPen pen(picture);
  const double w = picture.width(), h = picture.height(), size = std::min(w, h) * 0.8;
  pen.fill(ArtPen::WHITE);
  pen.frame(0, 0, w, h, 3, ArtPen::GREY);
  // Symbol 1 is SYMBOLS[0]; a k of 0 would index outside the table.
  pen.symbol(Room8Clues::SYMBOLS[k - 1], w / 2, h / 2, size, ArtPen::INK);
}

DocumentCatalog::Painters Room8Art::painters() {
  DocumentCatalog::Painters painters{{"Room8Scroll_scroll", drawScroll}};
  // Each painter captures k by value, since it runs after this loop has ended.
  for (int k = 1; k <= int(Room8Clues::SYMBOLS.size()); ++k)
    painters["Room8Chest_lock5_s" + std::to_string(k)] = [k](rt::BitmapData& picture) {
      drawFace(picture, k);
    };
  return painters;
}

}  // namespace qg
