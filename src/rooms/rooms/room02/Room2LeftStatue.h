#pragma once
#include "export/Document.h"

namespace qg {

// The left statue with the arrow stuck in it.
class Room2LeftStatue : public Document {
 public:
  explicit Room2LeftStatue(IPackagePtr package = nullptr) : Document("Room2LeftStatue", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr arrow = picture("arrow").at(430, 260).size(220, 60).interactive();
  HitArea arrow_area = area("arrow_area").at(420, 240).size(240, 100).hidden().interactive();
};

}  // namespace qg
