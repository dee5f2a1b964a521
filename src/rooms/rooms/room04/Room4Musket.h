#pragma once
#include "export/Document.h"

namespace qg {

// The musket's close-up, laid over the current scene: its barrel and trigger come off.
class Room4Musket : public Document {
 public:
  explicit Room4Musket(IPackagePtr package = nullptr) : Document("Room4Musket", std::move(package)) {}

  SpritePtr zoom = picture("zoom").at(170, 220).size(700, 240);
  SpritePtr trigger = picture("trigger").at(470, 370).size(70, 70).interactive();
  HitArea trigger_area = area("trigger_area").at(455, 355).size(100, 100).hidden().interactive();
  SpritePtr barrel = picture("barrel").at(200, 250).size(560, 50).interactive();
  HitArea barrel_area = area("barrel_area").at(190, 240).size(580, 70).hidden().interactive();
};

}  // namespace qg
