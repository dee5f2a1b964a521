#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 2; the inventory shows them (never pushed as a scene).
class Room2Items : public Document {
 public:
  explicit Room2Items(IPackagePtr package = nullptr) : Document("Room2Items", std::move(package)) {}

  SpritePtr pliers = picture("pliers").at(5, 5).size(90, 74).interactive();
  SpritePtr scope = picture("scope").at(5, 5).size(90, 74).interactive();
  SpritePtr arrow = picture("arrow").at(5, 5).size(90, 74).interactive();
  SpritePtr bow = picture("bow").at(5, 5).size(90, 74).interactive();
  SpritePtr bowAndArrow = picture("bowAndArrow").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
