#pragma once
#include "export/Document.h"

namespace qg {

// The right wall: the loose bricks that break in stages under the hammer, and the gap
// that the plank bridges to the back wall.
class Room8RightWall : public Document {
 public:
  explicit Room8RightWall(IPackagePtr package = nullptr) : Document("Room8RightWall", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea bricks1_area = area("bricks1_area").at(230, 200).size(220, 170).hidden().interactive();
  SpritePtr bricks1 = dummy("bricks1").interactive();
  SpritePtr bricks2 = picture("bricks2").at(230, 200).size(220, 170).hidden().interactive();
  SpritePtr bricks3 = picture("bricks3").at(230, 200).size(220, 170).hidden().interactive();
  SpritePtr bricks4 = picture("bricks4").at(230, 200).size(220, 170).hidden().interactive();
  // The emptied hole, over the upper part of the rubble, whose label stays in sight.
  SpritePtr bricksTaken = picture("bricksTaken").at(240, 250).size(200, 110).hidden();
  SpritePtr plank = picture("plank").at(560, 400).size(320, 60).hidden();
  HitArea putPlank_area = area("putPlank_area").at(550, 370).size(340, 120).hidden().interactive();
  SpritePtr putPlank = dummy("putPlank").interactive();
  HitArea right_area = area("right_area").at(540, 160).size(360, 380).hidden().interactive();
  SpritePtr right = dummy("right").hidden().interactive();

  Sprites bricksCollection = collection("bricksCollection");
};

}  // namespace qg
