/*
 * Declares the pictures of the eleven items that room 6 hands out, uses up or combines. All have
 * the same place and size, so they would lie on top of each other if drawn together as a scene.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 6; the inventory shows them (never pushed as a scene).
class Room6Items : public Document {
 public:
  explicit Room6Items(IPackagePtr package = nullptr) : Document("Room6Items", std::move(package)) {}

  // Room6Steps and Room6ItemNames refer to this item as "Room6Items_fork", so a renamed sprite
  // needs its rows there changed as well.
  SpritePtr fork = picture("fork").at(5, 5).size(90, 74).interactive();
  SpritePtr ribbon = picture("ribbon").at(5, 5).size(90, 74).interactive();
  SpritePtr nuts = picture("nuts").at(5, 5).size(90, 74).interactive();
  SpritePtr slingshot = picture("slingshot").at(5, 5).size(90, 74).interactive();
  SpritePtr knife = picture("knife").at(5, 5).size(90, 74).interactive();
  SpritePtr corkscrew = picture("corkscrew").at(5, 5).size(90, 74).interactive();
  SpritePtr tweezers = picture("tweezers").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr slingshotLoaded = picture("slingshotLoaded").at(5, 5).size(90, 74).interactive();
  SpritePtr glass = picture("glass").at(5, 5).size(90, 74).interactive();
  SpritePtr ladders = picture("ladders").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
