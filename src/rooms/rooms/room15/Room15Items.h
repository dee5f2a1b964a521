/*
 * Declares one picture for each item the player can hold in room 15, all in the same small box.
 * Room15 hands them to its actions, which give an item when something is taken and ask for one
 * where something is placed or used.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 15; the inventory shows them (never pushed as a scene).
class Room15Items : public Document {
 public:
  explicit Room15Items(IPackagePtr package = nullptr) : Document("Room15Items", std::move(package)) {}

  SpritePtr worldList = picture("worldList").at(5, 5).size(90, 74).interactive();
  SpritePtr finalPuzzleHint = picture("finalPuzzleHint").at(5, 5).size(90, 74).interactive();
  SpritePtr greenKey = picture("greenKey").at(5, 5).size(90, 74).interactive();
  SpritePtr redKey = picture("redKey").at(5, 5).size(90, 74).interactive();
  SpritePtr blueKey = picture("blueKey").at(5, 5).size(90, 74).interactive();
  SpritePtr lock = picture("lock").at(5, 5).size(90, 74).interactive();
  SpritePtr hook = picture("hook").at(5, 5).size(90, 74).interactive();
  SpritePtr torch = picture("torch").at(5, 5).size(90, 74).interactive();
  SpritePtr ringer = picture("ringer").at(5, 5).size(90, 74).interactive();
  SpritePtr staff = picture("staff").at(5, 5).size(90, 74).interactive();
  // Not found in a scene: it comes from combining hook and staff, and the pool's cork asks for it.
  SpritePtr hookStaff = picture("hookStaff").at(5, 5).size(90, 74).interactive();
  SpritePtr missingPiece = picture("missingPiece").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
