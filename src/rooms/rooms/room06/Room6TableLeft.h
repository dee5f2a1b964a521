/*
 * Lays out the close-up of the left table, with two items and a diamond to pick up. Room6 attaches
 * its actions to the pictures, not to the areas declared beside them.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The left table: the fork, the knife and diamond 4.
class Room6TableLeft : public Document {
 public:
  explicit Room6TableLeft(IPackagePtr package = nullptr) : Document("Room6TableLeft", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr fork = picture("fork").at(230, 420).size(160, 60).interactive();
  // Reaches 10 past the fork on every side: x is 230 - 10 = 220, the width 160 + 20 = 180. The
  // other two areas keep the same margin.
  HitArea fork_area = area("fork_area").at(220, 410).size(180, 80).hidden().interactive();
  SpritePtr knife = picture("knife").at(440, 420).size(160, 60).interactive();
  HitArea knife_area = area("knife_area").at(430, 410).size(180, 80).hidden().interactive();
  SpritePtr diamond1 = picture("diamond1").at(670, 420).size(70, 60).interactive();
  HitArea diamond1_area = area("diamond1_area").at(660, 410).size(90, 80).hidden().interactive();

  Sprites diamondCollection = collection("diamondCollection");
};

}  // namespace qg
