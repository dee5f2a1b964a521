#pragma once
#include "export/Document.h"

namespace qg {

// The ground below: the scope, the pliers and diamond 1. The dirt is never shown.
class Room2Down : public Document {
 public:
  explicit Room2Down(IPackagePtr package = nullptr) : Document("Room2Down", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr scope = picture("scope").at(220, 300).size(160, 90).interactive();
  SpritePtr diamond = picture("diamond").at(480, 430).size(70, 60).interactive();
  SpritePtr pliers = picture("pliers").at(690, 290).size(150, 90).interactive();
  HitArea diamond_area = area("diamond_area").at(470, 420).size(90, 80).hidden().interactive();
  SpritePtr dirt = picture("dirt").at(430, 520).size(200, 60).hidden().interactive();
};

}  // namespace qg
