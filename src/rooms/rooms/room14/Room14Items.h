/*
 * Declares the room's ten item pictures, all in the same 90 by 74 box at (5, 5), so they lie on
 * top of one another. The member names matter beyond this class, since Room14ItemNames uses them
 * in its keys.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 14; the inventory shows them (never pushed as a scene).
class Room14Items : public Document {
 public:
  explicit Room14Items(IPackagePtr package = nullptr) : Document("Room14Items", std::move(package)) {}

  SpritePtr sissors = picture("sissors").at(5, 5).size(90, 74).interactive();
  SpritePtr planet1 = picture("planet1").at(5, 5).size(90, 74).interactive();
  SpritePtr pincers = picture("pincers").at(5, 5).size(90, 74).interactive();
  SpritePtr bow = picture("bow").at(5, 5).size(90, 74).interactive();
  SpritePtr arrow = picture("arrow").at(5, 5).size(90, 74).interactive();
  // Same alpha as the eraser in Room14End, so the item matches its picture there.
  SpritePtr ruber = picture("ruber").at(5, 5).size(90, 74).alpha(176.0 / 255).interactive();
  SpritePtr bushPot = picture("bushPot").at(5, 5).size(90, 74).interactive();
  SpritePtr bowAndArrow = picture("bowAndArrow").at(5, 5).size(90, 74).interactive();
  SpritePtr scope = picture("scope").at(5, 5).size(90, 74).interactive();
  SpritePtr planet2 = picture("planet2").at(5, 5).size(90, 74).alpha(143.0 / 255).interactive();

  Sprites planetCollection = collection("planetCollection");
};

}  // namespace qg
