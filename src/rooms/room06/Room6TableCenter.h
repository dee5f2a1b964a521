#pragma once
#include "export/Document.h"

namespace qg {

// The centre table: the tweezers, the crystal that the chandelier drops, the potion
// poured over it and the key that the potion frees.
class Room6TableCenter : public Document {
 public:
  explicit Room6TableCenter(IPackagePtr package = nullptr)
      : Document("Room6TableCenter", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr tweezers = picture("tweezers").at(220, 380).size(170, 60).interactive();
  SpritePtr crystalDropped = picture("crystalDropped").at(500, 330).size(130, 110).hidden().interactive();
  SpritePtr potionPoured = picture("potionPoured").at(470, 450).size(190, 80).hidden();
  HitArea crystalDropped_area =
      area("crystalDropped_area").at(490, 320).size(150, 130).hidden().interactive();
  SpritePtr key = picture("key").at(515, 360).size(100, 50).hidden().interactive();
};

}  // namespace qg
