/*
 * Lays out the torch's close-up, where ladder bar 1 has a separate hit area reaching 10 pixels
 * past its picture on every side, while the lantern has no area of its own.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The torch close-up: the lantern and ladder bar 1.
class Room7Lantern : public Document {
 public:
  explicit Room7Lantern(IPackagePtr package = nullptr) : Document("Room7Lantern", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr ladderBar1 = picture("ladderBar1").at(250, 480).size(200, 50).interactive();
  SpritePtr lantern = picture("lantern").at(560, 220).size(120, 170).interactive();
  HitArea ladderBar1_area = area("ladderBar1_area").at(240, 470).size(220, 70).hidden().interactive();

  Sprites ladderBarCollection = collection("ladderBarCollection");
};

}  // namespace qg
