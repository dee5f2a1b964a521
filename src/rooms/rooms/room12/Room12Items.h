/*
 * Holds the pictures of what can be carried in this room, all in the same 90 by 74 box; Room12's
 * wiring uses them as things gained and as what its predicates ask for.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 12; the inventory shows them (never pushed as a scene).
class Room12Items : public Document {
 public:
  explicit Room12Items(IPackagePtr package = nullptr) : Document("Room12Items", std::move(package)) {}

  // Each name here returns in Room12ItemNames behind the scene's name, as in Room12Items_bowl, so
  // rename both together.
  SpritePtr bowl = picture("bowl").at(5, 5).size(90, 74).interactive();
  SpritePtr dirtyfeather = picture("dirtyfeather").at(5, 5).size(90, 74).interactive();
  SpritePtr feather = picture("feather").at(5, 5).size(90, 74).interactive();
  SpritePtr sheet = picture("sheet").at(5, 5).size(90, 74).interactive();
  SpritePtr match = picture("match").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr matchbox = picture("matchbox").at(5, 5).size(90, 74).interactive();
  SpritePtr lightedMatch = picture("lightedMatch").at(5, 5).size(90, 74).interactive();
  SpritePtr pieces = picture("pieces").at(5, 5).size(90, 74).alpha(232.0 / 255).interactive();
};

}  // namespace qg
