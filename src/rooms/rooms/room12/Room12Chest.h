/*
 * Lays out the chest as still locked: chestOpen, matchbox and pieces start hidden, and Room12
 * brings up all three when the key is used.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The chest: its keyhole; opened, the glass pieces and the matchbox inside.
class Room12Chest : public Document {
 public:
  explicit Room12Chest(IPackagePtr package = nullptr) : Document("Room12Chest", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr chestOpen = picture("chestOpen").at(280, 180).size(480, 340).hidden().shared();
  SpritePtr matchbox = picture("matchbox").at(330, 420).size(130, 70).hidden().interactive();
  HitArea matchbox_area = area("matchbox_area").at(320, 410).size(150, 90).hidden().interactive();
  SpritePtr pieces = picture("pieces").at(580, 415).size(150, 80).alpha(224.0 / 255).hidden().interactive();
  // Ends at x 460 + 120 = 580, just where pieces begins, and shares x 460 to 470 with
  // matchbox_area.
  HitArea key_area = area("key_area").at(460, 420).size(120, 100).hidden().interactive();
  SpritePtr key = dummy("key").interactive();
};

}  // namespace qg
