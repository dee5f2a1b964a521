/*
 * Lays out a view whose things to take or enter have a sprite and a separate hit rectangle. The
 * closed door is a dummy over the background and the open one a hidden picture; both use the same
 * 200 by 300 box, so one can replace the other where the player clicks.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The treasure hall across the bridge: the note with the pin on it, the lever, the altar
// and the sealed door.
class RoomSpecial1Treasure : public Document {
 public:
  explicit RoomSpecial1Treasure(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Treasure", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea openDoor_area = area("openDoor_area").at(700, 160).size(200, 300).hidden().interactive();
  SpritePtr openDoor = picture("openDoor").at(700, 160).size(200, 300).hidden().interactive();
  SpritePtr note = picture("note").at(155, 245).size(109, 131).interactive();
  HitArea note_area = area("note_area").at(155, 245).size(109, 131).hidden().interactive();
  SpritePtr pin = picture("pin").at(180, 270).size(77, 76).interactive();
  SpritePtr lever = picture("lever").at(600, 500).size(90, 60).alpha(214.0 / 255).interactive();
  HitArea lever_area = area("lever_area").at(600, 500).size(90, 60).hidden().interactive();
  HitArea altar_area = area("altar_area").at(380, 300).size(200, 200).hidden().interactive();
  SpritePtr altar = dummy("altar").interactive();
  // Covers the note's rectangle but for 11 pixels at the left and 5 at the foot, so the two
  // overlap almost wholly while the pin is there.
  HitArea pin_area = area("pin_area").at(166, 245).size(105, 126).hidden().interactive();
  HitArea door_area = area("door_area").at(700, 160).size(200, 300).hidden().interactive();
  SpritePtr door = dummy("door").interactive();
};

}  // namespace qg
