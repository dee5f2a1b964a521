#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 3; the inventory shows them (never pushed as a scene).
class Room3Items : public Document {
 public:
  explicit Room3Items(IPackagePtr package = nullptr) : Document("Room3Items", std::move(package)) {}

  SpritePtr gear = picture("gear").at(5, 5).size(90, 74).interactive();
  SpritePtr letterOpener = picture("letterOpener").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr letter = picture("letter").at(5, 5).size(90, 74).interactive();
  SpritePtr letterOpened = picture("letterOpened").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
