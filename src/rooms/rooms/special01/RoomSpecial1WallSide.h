#pragma once
#include "export/Document.h"

namespace qg {

// The side of the lava hall's wall: a loose stone, pulled out in two clicks and taken.
class RoomSpecial1WallSide : public Document {
 public:
  explicit RoomSpecial1WallSide(IPackagePtr package = nullptr)
      : Document("RoomSpecial1WallSide", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr stone1 = picture("stone1").at(450, 290).size(140, 110).interactive();
  SpritePtr stone2 = picture("stone2").at(450, 290).size(140, 110).hidden().interactive();
  SpritePtr stone3 = picture("stone3").at(450, 290).size(140, 110).hidden().interactive();

  Sprites stoneCollection = collection("stoneCollection");
};

}  // namespace qg
