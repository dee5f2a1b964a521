#pragma once
#include "export/Document.h"

namespace qg {

// The great door: the water in front of it, the torch, the crown slot that opens the door
// (the exit) and the way to the statue lock behind the water. The water follows the statue
// view's, the open door the main hall's.
class Room11Door : public Document {
 public:
  explicit Room11Door(IPackagePtr package = nullptr) : Document("Room11Door", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr water = picture("water").at(440, 560).size(300, 100).shared();
  SpritePtr doorOpen = picture("doorOpen").at(440, 60).size(180, 250).hidden().interactive().shared();
  SpritePtr torch = picture("torch").at(778, 469).size(146, 179).interactive();
  HitArea torch_area = area("torch_area").at(778, 469).size(146, 179).hidden().interactive();
  SpritePtr crownSlot = picture("crownSlot").at(477, 429).size(100, 106).interactive();
  HitArea crownSlot_area = area("crownSlot_area").at(477, 429).size(100, 106).hidden().interactive();
  HitArea waterZoom_area = area("waterZoom_area").at(216, 360).size(200, 261).hidden().interactive();
  SpritePtr waterZoom = dummy("waterZoom").interactive();
};

}  // namespace qg
