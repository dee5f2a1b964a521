/*
 * Sets out the right view as pictures paired with hit areas, plus areas for the two ways onward,
 * whose dummies have no place of their own. The planet is two pictures: the hanging one starts
 * shown and the fallen one hidden.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The right view: the arrow, diamond 13, the hanging planet, the ways to the wall
// compartment and the desk; the rope lies over everything and lets clicks through.
class Room14Right : public Document {
 public:
  explicit Room14Right(IPackagePtr package = nullptr) : Document("Room14Right", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr arrow = picture("arrow").at(507, 416).size(108, 192).interactive();
  HitArea arrow_area = area("arrow_area").at(507, 416).size(108, 192).hidden().interactive();
  SpritePtr diamond2 = picture("diamond2").at(281, 532).size(86, 93).alpha(171.0 / 255).interactive();
  // Ten units beyond the diamond on each side, 281 - 10 = 271, whereas the arrow's area matches
  // its picture exactly.
  HitArea diamond2_area = area("diamond2_area").at(271, 522).size(106, 113).hidden().interactive();
  SpritePtr planet = picture("planet").at(351, 432).size(114, 117).hidden().interactive();
  HitArea planet_area = area("planet_area").at(351, 432).size(114, 117).hidden().interactive();
  SpritePtr planetBeforeFall = picture("planetBeforeFall").at(362, 148).size(126, 237).interactive();
  HitArea planetBeforeFall_area =
      area("planetBeforeFall_area").at(362, 148).size(126, 237).hidden().interactive();
  HitArea minigame_area = area("minigame_area").at(189, 325).size(130, 135).hidden().interactive();
  SpritePtr minigame = dummy("minigame").interactive();
  HitArea desk_area = area("desk_area").at(631, 373).size(329, 175).hidden().interactive();
  SpritePtr desk = dummy("desk").interactive();
  // Ends at y 150, just past the top of the hanging planet at y 148, so the two have to move
  // together.
  SpritePtr rope = picture("rope").at(415, 40).size(20, 110).alpha(61.0 / 255);

  Sprites diamondCollection = collection("diamondCollection");
};

}  // namespace qg
