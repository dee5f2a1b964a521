/*
 * Declares one clickable picture for each item, all in the same 90 by 74 box at (5, 5).
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 13; the inventory shows them (never pushed as a scene).
class Room13Items : public Document {
 public:
  explicit Room13Items(IPackagePtr package = nullptr) : Document("Room13Items", std::move(package)) {}

  // The member names matter outside this class: Room13ItemNames and Room13Steps refer to items as
  // Room13Items_ plus the name, so a rename must be made there too.
  SpritePtr note = picture("note").at(5, 5).size(90, 74).interactive();
  SpritePtr saw = picture("saw").at(5, 5).size(90, 74).interactive();
  // The divisor is a double, so the alpha is about 0.76; 194 / 255 in integers would give 0.
  SpritePtr acid = picture("acid").at(5, 5).size(90, 74).alpha(194 / 255.0).interactive();
  SpritePtr meat = picture("meat").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr shield = picture("shield").at(5, 5).size(90, 74).interactive();
  SpritePtr brush = picture("brush").at(5, 5).size(90, 74).interactive();
  SpritePtr knife = picture("knife").at(5, 5).size(90, 74).interactive();
  SpritePtr components = picture("components").at(5, 5).size(90, 74).interactive();
  SpritePtr leather = picture("leather").at(5, 5).size(90, 74).interactive();
  SpritePtr crowbar = picture("crowbar").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
