/*
 * Lays out the door's close-up, where the closed door is a hotspot without a picture and the open
 * door a hidden picture. Room5 swaps the two when the key is used, and only the open one leads
 * out.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The locked door with the paper and the candle beside it, and diamond 3. The open
// door is the exit.
class Room5Door : public Document {
 public:
  explicit Room5Door(IPackagePtr package = nullptr) : Document("Room5Door", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Fills the same rectangle as closedDoor_area, so the click that opened the door and the one
  // that leaves fall on the same spot.
  SpritePtr openDoor = picture("openDoor").at(340, 120).size(340, 460).hidden().interactive().shared();
  HitArea closedDoor_area = area("closedDoor_area").at(340, 120).size(340, 460).hidden().interactive();
  SpritePtr closedDoor = dummy("closedDoor").interactive();
  SpritePtr paper = picture("paper").at(180, 470).size(120, 80).alpha(196.0 / 255).interactive().shared();
  HitArea paper_area = area("paper_area").at(170, 460).size(140, 100).hidden().interactive();
  SpritePtr candle = picture("candle").at(750, 360).size(60, 130).interactive().shared();
  HitArea candle_area = area("candle_area").at(735, 350).size(90, 150).hidden().interactive();
  SpritePtr diamond = picture("diamond").at(730, 530).size(70, 60).alpha(171.0 / 255).interactive();
  HitArea diamond_area = area("diamond_area").at(725, 525).size(80, 70).hidden().interactive();
};

}  // namespace qg
