/*
 * Places three things to take, each with a hit area 10 pixels wider on every side; none of these
 * areas overlap.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chair: the glow stone, the gun and the rope.
class Room4Chair : public Document {
 public:
  explicit Room4Chair(IPackagePtr package = nullptr) : Document("Room4Chair", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr glowStone = picture("glowStone").at(300, 250).size(80, 80).interactive().shared();
  HitArea glowStone_area = area("glowStone_area").at(290, 240).size(100, 100).hidden().interactive();
  SpritePtr gun = picture("gun").at(450, 350).size(240, 80).interactive().shared();
  HitArea gun_area = area("gun_area").at(440, 340).size(260, 100).hidden().interactive();
  // Unlike the glow stone and the gun, the rope is not marked shared.
  SpritePtr rope = picture("rope").at(250, 450).size(160, 110).interactive();
  HitArea rope_area = area("rope_area").at(240, 440).size(180, 130).hidden().interactive();
};

}  // namespace qg
