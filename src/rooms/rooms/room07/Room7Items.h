/*
 * Holds the seven item pictures, all at the same place and size. Room7ItemNames and Room7Steps
 * refer to them by document name, underscore and picture name, as in Room7Items_crowbar, so a
 * picture renamed here must be renamed in those tables as well.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 7; the inventory shows them (never pushed as a scene).
class Room7Items : public Document {
 public:
  explicit Room7Items(IPackagePtr package = nullptr) : Document("Room7Items", std::move(package)) {}

  SpritePtr dynamite = picture("dynamite").at(5, 5).size(90, 74).interactive();
  SpritePtr crowbar = picture("crowbar").at(5, 5).size(90, 74).interactive();
  SpritePtr ladderPiece1 = picture("ladderPiece1").at(5, 5).size(90, 74).interactive();
  SpritePtr ladderPiece2 = picture("ladderPiece2").at(5, 5).size(90, 74).interactive();
  SpritePtr ladderPiece3 = picture("ladderPiece3").at(5, 5).size(90, 74).interactive();
  SpritePtr lantern = picture("lantern").at(5, 5).size(90, 74).interactive();
  SpritePtr scroll = picture("scroll").at(5, 5).size(90, 74).interactive();

  Sprites ladderPieceCollection = collection("ladderPieceCollection");
};

}  // namespace qg
