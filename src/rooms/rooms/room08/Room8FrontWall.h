#pragma once
#include "export/Document.h"

namespace qg {

// The front wall with the hammer head to take.
class Room8FrontWall : public Document {
 public:
  explicit Room8FrontWall(IPackagePtr package = nullptr) : Document("Room8FrontWall", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr hammerHead =
      picture("hammerHead").at(450, 380).size(140, 70).alpha(250.0 / 255).interactive().shared();
  HitArea hammerHead_area = area("hammerHead_area").at(430, 360).size(180, 110).hidden().interactive();
};

}  // namespace qg
