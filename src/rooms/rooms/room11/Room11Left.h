#pragma once
#include "export/Document.h"

namespace qg {

// The left hall: the axe, the coin, the fire where the torch is lit, and the column, of
// which exactly one state is shown at a time: broken, lowered (the way to the tiles),
// solved with its lever slot, the lever set in, the lever pulled.
class Room11Left : public Document {
 public:
  explicit Room11Left(IPackagePtr package = nullptr) : Document("Room11Left", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr axe = picture("axe").at(240, 430).size(150, 100).interactive();
  HitArea axe_area = area("axe_area").at(240, 430).size(150, 100).hidden().interactive();
  SpritePtr coin = picture("coin").at(710, 480).size(90, 80).interactive();
  HitArea coin_area = area("coin_area").at(710, 480).size(90, 80).hidden().interactive();
  SpritePtr loweredColumn = picture("loweredColumn").at(466, 183).size(158, 196).hidden().interactive();
  HitArea loweredColumn_area = area("loweredColumn_area").at(466, 183).size(158, 196).hidden().interactive();
  SpritePtr solvedColumn = picture("solvedColumn").at(466, 180).size(158, 202).hidden();
  SpritePtr insertedLever = picture("insertedLever").at(501, 220).size(101, 50).hidden().interactive();
  HitArea insertedLever_area = area("insertedLever_area").at(501, 220).size(101, 106).hidden().interactive();
  SpritePtr leverMoved = picture("leverMoved").at(501, 220).size(101, 50).hidden();
  HitArea insertLever_area = area("insertLever_area").at(466, 180).size(158, 202).hidden().interactive();
  SpritePtr insertLever = dummy("insertLever").hidden().interactive();
  HitArea brokenColumn_area = area("brokenColumn_area").at(466, 183).size(158, 196).hidden().interactive();
  SpritePtr brokenColumn = dummy("brokenColumn").interactive();
  HitArea fire_area = area("fire_area").at(740, 230).size(150, 170).hidden().interactive();
  SpritePtr fire = dummy("fire").interactive();
};

}  // namespace qg
