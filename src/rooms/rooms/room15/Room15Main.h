/*
 * Lays out the hall from which the room's other views are reached. The pool and the chest can be
 * entered from the start, while three ways begin hidden. Placing a gem in its slot shows the
 * matching way, which is then clicked to go through.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The hall: three gem slots, each opening its way once its gem is in, the pool and the
// chest.
class Room15Main : public Document {
 public:
  explicit Room15Main(IPackagePtr package = nullptr) : Document("Room15Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea leftDiamond_area = area("leftDiamond_area").at(37, 49).size(218, 422).hidden().interactive();
  // The way to the left area, shown when the red gem is placed. Its click area has the same
  // rectangle, so the two must be moved together.
  SpritePtr leftDiamond = picture("leftDiamond").at(37, 49).size(218, 422).hidden().interactive();
  HitArea rightDiamond_area = area("rightDiamond_area").at(777, 64).size(198, 407).hidden().interactive();
  SpritePtr rightDiamond = picture("rightDiamond").at(777, 64).size(198, 407).hidden().interactive();
  HitArea frontDiamond_area = area("frontDiamond_area").at(416, 56).size(197, 369).hidden().interactive();
  SpritePtr frontDiamond = picture("frontDiamond").at(416, 56).size(197, 369).hidden().interactive();
  // The slot for the blue gem lies beside the way it opens: it spans x 312 to 442, the way 416 to
  // 613.
  HitArea placeFrontDiamond_area =
      area("placeFrontDiamond_area").at(312, 192).size(130, 133).hidden().interactive();
  SpritePtr placeFrontDiamond = dummy("placeFrontDiamond").interactive();
  HitArea placeLeftDiamond_area =
      area("placeLeftDiamond_area").at(197, 203).size(115, 122).hidden().interactive();
  SpritePtr placeLeftDiamond = dummy("placeLeftDiamond").interactive();
  HitArea pool_area = area("pool_area").at(381, 458).size(287, 137).hidden().interactive();
  SpritePtr pool = dummy("pool").interactive();
  HitArea chest_area = area("chest_area").at(613, 325).size(190, 168).hidden().interactive();
  SpritePtr chest = dummy("chest").interactive();
  HitArea placeRightDiamond_area =
      area("placeRightDiamond_area").at(687, 205).size(116, 137).hidden().interactive();
  SpritePtr placeRightDiamond = dummy("placeRightDiamond").interactive();
};

}  // namespace qg
