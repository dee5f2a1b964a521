/*
 * Places the shut and the open book in one close-up, with the buckles on the shut book's right
 * edge. Once the last buckle goes, Room4 toggles both books and the knife together, so their
 * starting states must stay opposite.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The book's close-up, laid over the current scene: three buckles hold it shut; the
// knife lies in the opened book.
class Room4Book : public Document {
 public:
  explicit Room4Book(IPackagePtr package = nullptr) : Document("Room4Book", std::move(package)) {}

  SpritePtr openBook = picture("openBook").at(230, 160).size(580, 420).hidden();
  SpritePtr closedBook = picture("closedBook").at(300, 160).size(420, 420);
  // Its hit area is 90 wide against 70, a margin of 10 on each side.
  SpritePtr buckle1 = picture("buckle1").at(680, 200).size(70, 70).interactive();
  HitArea buckle1_area = area("buckle1_area").at(670, 190).size(90, 90).hidden().interactive();
  SpritePtr buckle2 = picture("buckle2").at(680, 335).size(70, 70).interactive();
  HitArea buckle2_area = area("buckle2_area").at(670, 325).size(90, 90).hidden().interactive();
  SpritePtr buckle3 = picture("buckle3").at(680, 470).size(70, 70).interactive();
  HitArea buckle3_area = area("buckle3_area").at(670, 460).size(90, 90).hidden().interactive();
  SpritePtr knife = picture("knife").at(400, 340).size(240, 60).hidden().interactive();
  HitArea knife_area = area("knife_area").at(390, 325).size(260, 90).hidden().interactive();

  // Room4 tests this list to learn whether the book may open.
  Sprites buckleCollection = collection("buckleCollection");
};

}  // namespace qg
