#pragma once
#include "export/Document.h"

namespace qg {

// The horse: its drinking spot, the horse once it has drunk, and the saddled horse (the exit).
class Room1Horse : public Document {
 public:
  explicit Room1Horse(IPackagePtr package = nullptr) : Document("Room1Horse", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr horseDown =
      picture("horseDown").at(200, 150).size(320, 260).alpha(189.0 / 255).hidden().interactive().shared();
  HitArea horseDown_area = area("horseDown_area").at(220, 170).size(280, 220).hidden().interactive();
  SpritePtr saddle = picture("saddle").at(260, 160).size(200, 110).hidden().interactive().shared();
  HitArea putWater_area = area("putWater_area").at(560, 250).size(180, 150).hidden().interactive();
  SpritePtr putWater = dummy("putWater").interactive();
};

}  // namespace qg
