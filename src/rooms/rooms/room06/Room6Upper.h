#pragma once
#include "export/Document.h"

namespace qg {

// The upper level: the locked door, and the open door behind it that leaves the room.
class Room6Upper : public Document {
 public:
  explicit Room6Upper(IPackagePtr package = nullptr) : Document("Room6Upper", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr doorUnlocked =
      picture("doorUnlocked").at(400, 150).size(240, 380).hidden().interactive().shared();
  HitArea lockedDoor_area = area("lockedDoor_area").at(400, 150).size(240, 380).hidden().interactive();
  SpritePtr lockedDoor = dummy("lockedDoor").interactive();
};

}  // namespace qg
