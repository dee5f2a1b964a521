/*
 * Lays out a view where the canvas and the desk can be clicked from the start, while the open tray
 * and the thread wait hidden.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The drained pool: the canvas, and the desk whose tray holds the thread.
class RoomSpecial1Underwater : public Document {
 public:
  explicit RoomSpecial1Underwater(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Underwater", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr trayOpen = picture("trayOpen").at(401, 391).size(249, 176).hidden();
  SpritePtr thread = picture("thread").at(477, 446).size(79, 97).alpha(79.0 / 255).hidden().interactive();
  // Reaches 20 pixels beyond the thread on every side, yet lies wholly inside desk_area, so the
  // two regions overlap.
  HitArea thread_area = area("thread_area").at(457, 426).size(119, 137).hidden().interactive();
  SpritePtr leather = picture("leather").at(700, 250).size(160, 120).alpha(115.0 / 255).interactive();
  HitArea desk_area = area("desk_area").at(401, 391).size(249, 176).hidden().interactive();
  SpritePtr desk = dummy("desk").interactive();
};

}  // namespace qg
