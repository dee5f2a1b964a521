#pragma once
#include "export/Document.h"

namespace qg {

// Behind the bookcase: a glass cap over the winding key; while the cap shows it takes
// every click on the key's place.
class Room4BookcaseBack : public Document {
 public:
  explicit Room4BookcaseBack(IPackagePtr package = nullptr)
      : Document("Room4BookcaseBack", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr windingKey = picture("windingKey").at(420, 120).size(150, 510).alpha(176.0 / 255).interactive();
  HitArea windingKey_area = area("windingKey_area").at(388, 88).size(216, 574).hidden().interactive();
  SpritePtr cap = picture("cap").at(388, 88).size(221, 574).interactive();
  HitArea cap_area = area("cap_area").at(388, 88).size(221, 574).hidden().interactive();
};

}  // namespace qg
