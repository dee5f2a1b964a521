#pragma once
#include "export/Document.h"

namespace qg {

// The door, seen by the shrunken player: its hole is the way out.
class Room9Door : public Document {
 public:
  explicit Room9Door(IPackagePtr package = nullptr) : Document("Room9Door", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea hole_area = area("hole_area").at(460, 400).size(120, 130).hidden().interactive();
  SpritePtr hole = dummy("hole").interactive();
};

}  // namespace qg
