#pragma once
#include "export/Document.h"

namespace qg {

// The fireplace: a loose brick, the lock behind it, and the secret stairs (the exit).
class Room4Fireplace : public Document {
 public:
  explicit Room4Fireplace(IPackagePtr package = nullptr) : Document("Room4Fireplace", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr brick = picture("brick").at(440, 380).size(140, 90).interactive();
  HitArea brick_area = area("brick_area").at(430, 370).size(160, 110).hidden().interactive();
  SpritePtr stairs = picture("stairs").at(380, 290).size(280, 300).hidden().interactive().shared();
  HitArea lock_area = area("lock_area").at(430, 370).size(160, 110).hidden().interactive();
  SpritePtr lock = dummy("lock").hidden().interactive();
};

}  // namespace qg
