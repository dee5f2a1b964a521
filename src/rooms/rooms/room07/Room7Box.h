/*
 * Lays out the box's close-up: two things to pick up beside the box, and the box itself closed,
 * opened and emptied. The opened box, the emptied box and the dynamite start hidden, so the
 * close-up begins with the box shut.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The wooden box: ladder bar 2 and the scroll beside it; forced open, the dynamite inside.
class Room7Box : public Document {
 public:
  explicit Room7Box(IPackagePtr package = nullptr) : Document("Room7Box", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr ladderBar2 = picture("ladderBar2").at(250, 480).size(200, 50).interactive();
  HitArea ladderBar2_area = area("ladderBar2_area").at(240, 470).size(220, 70).hidden().interactive();
  SpritePtr scroll = picture("scroll").at(640, 430).size(120, 90).interactive();
  HitArea scroll_area = area("scroll_area").at(630, 420).size(140, 110).hidden().interactive();
  HitArea box_area = area("box_area").at(330, 170).size(360, 230).hidden().interactive();
  SpritePtr box = dummy("box").interactive();
  SpritePtr boxOpened = picture("boxOpened").at(330, 170).size(360, 230).hidden().shared();
  SpritePtr dynamiteTaken = picture("dynamiteTaken").at(330, 170).size(360, 230).hidden();
  // This area, 430 to 590 across and 230 to 340 down, lies wholly inside box_area, so the two
  // overlap and the dynamite sprite starts hidden while box does not.
  HitArea dynamite_area = area("dynamite_area").at(430, 230).size(160, 110).hidden().interactive();
  SpritePtr dynamite = dummy("dynamite").hidden().interactive();

  Sprites ladderBarCollection = collection("ladderBarCollection");
};

}  // namespace qg
