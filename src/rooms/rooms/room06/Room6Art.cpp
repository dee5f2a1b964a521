/*
 * Paints the room 6 pictures that carry the lock's clue: the faces on the dials and the potion's
 * label. Both go through drawFace and read Room6Clues, so a symbol looks the same on the label and
 * on its dial. painters() hands the drawing functions out under the names of the pictures they
 * fill.
 */
#include "rooms/room06/Room6Art.h"

#include <algorithm>
#include <string>

#include "export/ArtPen.h"
#include "rooms/room06/Room6Clues.h"
#include "rooms/room06/Room6TableRight.h"

namespace qg {

namespace {

// The uncorked potion: a bottle whose label shows the three dials' symbols, left to right.
void drawPotion(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  const double w = picture.width(), h = picture.height();
  pen.rect(w * 0.38, 0, w * 0.24, h * 0.3, 0xFF6A9A7A);  // the neck
  pen.rect(0, h * 0.28, w, h * 0.72, 0xFF6A9A7A);        // the body
  pen.frame(0, h * 0.28, w, h * 0.72, 3, ArtPen::INK);
  pen.rect(2, Room6Art::FACE_Y - 8, w - 4, Room6Art::FACE + 16, ArtPen::PAPER);
  // From left to right the dials are 2, 1, 0, whose codes are 7, 2, 3: the label shows Plus,
  // Triangle, Square at x = 7, 54 and 101.
  for (int place = 0; place < int(Room6Clues::DIALS_LEFT_TO_RIGHT.size()); ++place) {
    rt::BitmapData face(Room6Art::FACE, Room6Art::FACE);
    Room6Art::drawFace(face, Room6Clues::GLASS_CODE[Room6Clues::DIALS_LEFT_TO_RIGHT[place]]);
    pen.paste(face, Room6Art::faceX(place), Room6Art::FACE_Y);
  }
}

}  // namespace

void Room6Art::drawFace(rt::BitmapData& picture, int k) {
  ArtPen pen(picture);
  const double w = picture.width(), h = picture.height();
  pen.fill(ArtPen::GOLD);
  pen.frame(0, 0, w, h, 2, ArtPen::INK);
  // Places count from 1 and the array from 0. k is not checked, so it must stay within 1 to 8.
  pen.symbol(Room6Clues::SYMBOLS[k - 1], w / 2, h / 2, std::min(w, h) * 0.8, ArtPen::INK);
}

DocumentCatalog::Painters Room6Art::painters() {
  DocumentCatalog::Painters painters{{"Room6TableRight_potionOpen", drawPotion},
                                     // Plain, so no name stands among the dials.
                                     {"Room6TableRight_background", [](rt::BitmapData&) {}}};
  const Room6TableRight table;
  // The table is built only to read its sprites' names. The k-th sprite of a list gets face k, so
  // each list has to run from _s1 upwards.
  for (const auto& symbols : table.lockCollection_sCollection)
    for (size_t k = 1; k <= symbols.size(); ++k)
      painters[symbols[k - 1]->_itemName] = [k](rt::BitmapData& picture) { drawFace(picture, int(k)); };
  return painters;
}

}  // namespace qg
