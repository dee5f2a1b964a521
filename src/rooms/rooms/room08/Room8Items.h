/*
 * Holds one interactive picture for each item of room 8, all with the same 90 by 74 frame at (5,
 * 5). Each sprite's name, prefixed with Room8Items_, is the id that Room8ItemNames and Room8Steps
 * use as a key, so a rename must reach both.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 8; the inventory shows them (never pushed as a scene).
class Room8Items : public Document {
 public:
  explicit Room8Items(IPackagePtr package = nullptr) : Document("Room8Items", std::move(package)) {}

  SpritePtr bread = picture("bread").at(5, 5).size(90, 74).interactive();
  SpritePtr plank = picture("plank").at(5, 5).size(90, 74).interactive();
  SpritePtr scroll = picture("scroll").at(5, 5).size(90, 74).interactive();
  SpritePtr key = picture("key").at(5, 5).size(90, 74).interactive();
  SpritePtr hammerHead = picture("hammerHead").at(5, 5).size(90, 74).interactive();
  SpritePtr hammerHilt = picture("hammerHilt").at(5, 5).size(90, 74).interactive();
  SpritePtr hammer = picture("hammer").at(5, 5).size(90, 74).interactive();
  SpritePtr bricks = picture("bricks").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
