/*
 * Declares twelve item pictures, each interactive at (5, 5) and 90 by 74 in size, so any two shown
 * together would cover each other exactly.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 4; the inventory shows them (never pushed as a scene).
class Room4Items : public Document {
 public:
  // The document name and a picture's name, joined by an underscore, form ids such as
  // Room4Items_gun. The name and walkthrough tables spell these out as strings, so a rename must
  // reach them too.
  explicit Room4Items(IPackagePtr package = nullptr) : Document("Room4Items", std::move(package)) {}

  SpritePtr gun = picture("gun").at(5, 5).size(90, 74).interactive();
  SpritePtr gunFixed = picture("gunFixed").at(5, 5).size(90, 74).interactive();
  SpritePtr trigger = picture("trigger").at(5, 5).size(90, 74).interactive();
  SpritePtr book = picture("book").at(5, 5).size(90, 74).interactive();
  SpritePtr knife = picture("knife").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr windingKey = picture("windingKey").at(5, 5).size(90, 74).interactive();
  SpritePtr glowStone = picture("glowStone").at(5, 5).size(90, 74).interactive();
  SpritePtr musket = picture("musket").at(5, 5).size(90, 74).interactive();
  SpritePtr rope = picture("rope").at(5, 5).size(90, 74).interactive();
  SpritePtr barrel = picture("barrel").at(5, 5).size(90, 74).interactive();
  SpritePtr barrelRope = picture("barrelRope").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
