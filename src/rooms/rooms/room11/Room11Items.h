/*
 * Lays out eight item pictures in the same 90 by 74 box at 5, 5.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 11; the inventory shows them (never pushed as a scene).
class Room11Items : public Document {
 public:
  explicit Room11Items(IPackagePtr package = nullptr) : Document("Room11Items", std::move(package)) {}

  // The walkthrough knows this item as Room11Items_lever, the document's name and the picture's,
  // so a new name has to change there too.
  SpritePtr lever = picture("lever").at(5, 5).size(90, 74).interactive();
  SpritePtr minigamesloot = picture("minigamesloot").at(5, 5).size(90, 74).interactive();
  SpritePtr axe = picture("axe").at(5, 5).size(90, 74).interactive();
  SpritePtr torch = picture("torch").at(5, 5).size(90, 74).interactive();
  // A separate item from torch, with its own name for the walkthrough's triggers.
  SpritePtr torchFire = picture("torchFire").at(5, 5).size(90, 74).interactive();
  SpritePtr coin = picture("coin").at(5, 5).size(90, 74).interactive();
  SpritePtr hammer = picture("hammer").at(5, 5).size(90, 74).interactive();
  SpritePtr crown = picture("crown").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
