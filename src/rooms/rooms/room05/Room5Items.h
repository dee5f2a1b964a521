/*
 * Declares room 5's item pictures, all with the same place and size. Some are found in the scenes,
 * while screwdriver and circle come from combining two others.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 5; the inventory shows them (never pushed as a scene).
class Room5Items : public Document {
 public:
  explicit Room5Items(IPackagePtr package = nullptr) : Document("Room5Items", std::move(package)) {}

  SpritePtr candle = picture("candle").at(5, 5).size(90, 74).interactive();
  SpritePtr paper = picture("paper").at(5, 5).size(90, 74).interactive();
  SpritePtr handle = picture("handle").at(5, 5).size(90, 74).interactive();
  SpritePtr pick = picture("pick").at(5, 5).size(90, 74).interactive();
  // Made from handle and pick; it breaks the cover on the statue's base.
  SpritePtr screwdriver = picture("screwdriver").at(5, 5).size(90, 74).interactive();
  // Made from the two key halves and placed below the tomb, where the buttons turn it.
  SpritePtr circle = picture("circle").at(5, 5).size(90, 74).interactive();
  SpritePtr keyPart2 = picture("keyPart2").at(5, 5).size(90, 74).interactive();
  SpritePtr keyPart1 = picture("keyPart1").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();

  Sprites keyPartCollection = collection("keyPartCollection");
};

}  // namespace qg
