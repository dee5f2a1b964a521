#pragma once
#include "export/Document.h"

namespace qg {

// The water basin: the place for the bowl, then for the dirty feather, then the clean
// feather to take; one of the three at a time.
class Room12Water : public Document {
 public:
  explicit Room12Water(IPackagePtr package = nullptr) : Document("Room12Water", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr bowlPlaced = picture("bowlPlaced").at(300, 160).size(420, 180).hidden().shared();
  SpritePtr featherWashed = picture("featherWashed").at(360, 360).size(300, 90).hidden();
  SpritePtr feather = picture("feather").at(410, 470).size(200, 70).hidden().interactive();
  HitArea putBowl_area = area("putBowl_area").at(233, 133).size(547, 481).hidden().interactive();
  SpritePtr putBowl = dummy("putBowl").interactive();
  HitArea putFeather_area = area("putFeather_area").at(342, 219).size(326, 258).hidden().interactive();
  SpritePtr putFeather = dummy("putFeather").hidden().interactive();
};

}  // namespace qg
