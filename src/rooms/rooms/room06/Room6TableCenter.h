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
  SpritePtr crystalDropped = picture("crystalDropped").at(600, 410).size(130, 110).hidden().interactive();
  SpritePtr potionPoured = picture("potionPoured").at(570, 530).size(190, 70).hidden();
  HitArea crystalDropped_area =
      area("crystalDropped_area").at(590, 400).size(150, 130).hidden().interactive();
  SpritePtr key = picture("key").at(615, 440).size(100, 50).hidden().interactive();
};

}  // namespace qg
