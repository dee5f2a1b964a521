#pragma once
#include "export/Document.h"

namespace qg {

// The statue: the place for the piece, the key that the placed piece brings out, and
// diamond 11.
class Room13Statue : public Document {
 public:
  explicit Room13Statue(IPackagePtr package = nullptr) : Document("Room13Statue", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea placeShield_area = area("placeShield_area").at(409, 378).size(191, 175).hidden().interactive();
  SpritePtr placeShield = dummy("placeShield").interactive();
  SpritePtr shield = picture("shield").at(434, 400).size(140, 130).hidden().interactive();
  SpritePtr key = picture("key").at(411, 231).size(136, 129).hidden().interactive();
  HitArea key_area = area("key_area").at(381, 201).size(196, 189).hidden().interactive();
  SpritePtr diamond = picture("diamond").at(235, 140).size(80, 80).alpha(145 / 255.0).interactive();
  HitArea diamond_area = area("diamond_area").at(217, 124).size(115, 112).hidden().interactive();
};

}  // namespace qg
