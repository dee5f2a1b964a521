/*
 * Lays out the table top as the hub to four close views. Each is entered through a hit area larger
 * than the object drawn there.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The table top, reached up the hanging thread: the book, the cards, the matchbox and
// the potion bottle.
class Room10Table : public Document {
 public:
  explicit Room10Table(IPackagePtr package = nullptr) : Document("Room10Table", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr bottleUp = picture("bottleUp").at(770, 160).size(140, 210);
  SpritePtr matchesClosed = picture("matchesClosed").at(120, 470).size(200, 120);
  HitArea cards_area = area("cards_area").at(328, 129).size(355, 269).hidden().interactive();
  SpritePtr cards = dummy("cards").interactive();
  HitArea matchsticks_area = area("matchsticks_area").at(0, 372).size(351, 290).hidden().interactive();
  SpritePtr matchsticks = dummy("matchsticks").interactive();
  // Covers y from 129 to 371 and so stops just above the matchbox area, which starts at 372;
  // enlarging either would make them overlap.
  HitArea book_area = area("book_area").at(0, 129).size(324, 242).hidden().interactive();
  SpritePtr book = dummy("book").interactive();
  HitArea potion_area = area("potion_area").at(683, 90).size(310, 308).hidden().interactive();
  SpritePtr potion = dummy("potion").interactive();
};

}  // namespace qg
