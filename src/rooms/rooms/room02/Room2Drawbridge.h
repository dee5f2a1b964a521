#pragma once
#include "export/Document.h"

namespace qg {

// The drawbridge through the scope, with the strap that holds it up.
class Room2Drawbridge : public Document {
 public:
  explicit Room2Drawbridge(IPackagePtr package = nullptr) : Document("Room2Drawbridge", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea strapRight_area = area("strapRight_area").at(640, 160).size(110, 300).hidden().interactive();
  SpritePtr strapRight = dummy("strapRight").interactive();
};

}  // namespace qg
