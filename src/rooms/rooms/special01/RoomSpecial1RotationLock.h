/*
 * Places two dials on a shared centre with a button on each side, a lever slot to the right and a
 * key compartment to the left. Three sprites share the slot's rectangle: placeLever is there from
 * the start, while leverSmall and leverBig begin hidden. The room's sounds are keyed to these
 * sprites showing or hiding and to the buttons being used, so their names matter outside this
 * class.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The lever lock: two dials turned by four buttons about them; the lever in its slot
// chooses the dial. The lever states answer only in the slot's rectangle.
class RoomSpecial1RotationLock : public Document {
 public:
  explicit RoomSpecial1RotationLock(IPackagePtr package = nullptr)
      : Document("RoomSpecial1RotationLock", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea placeLever_area = area("placeLever_area").at(794, 267).size(137, 204).hidden().interactive();
  SpritePtr placeLever = dummy("placeLever").interactive();
  // Place plus pivot gives the turning point: 322 + 195 = 517 and 165 + 194 = 359 here, 516 and
  // 358 for the small dial, so both turn about the same spot to within a pixel.
  SpritePtr rotatorBig = picture("rotatorBig").at(322, 165).pivot(195, 194).size(390, 388);
  SpritePtr rotatorSmall = picture("rotatorSmall").at(424, 266).pivot(92, 92).size(184, 184);
  SpritePtr leverSmall = picture("leverSmall").at(722, 420).size(60, 120).hidden().interactive().shared();
  HitArea leverSmall_area = area("leverSmall_area").at(794, 267).size(137, 204).hidden().interactive();
  SpritePtr leverBig = picture("leverBig").at(722, 180).size(60, 120).hidden().interactive().shared();
  HitArea leverBig_area = area("leverBig_area").at(794, 267).size(137, 204).hidden().interactive();
  SpritePtr keySlot = picture("keySlot").at(94, 175).size(187, 142).hidden();
  SpritePtr key = picture("key").at(124, 205).size(127, 82).hidden().interactive();
  // Same box as keySlot, 30 pixels beyond the key picture on every side.
  HitArea key_area = area("key_area").at(94, 175).size(187, 142).hidden().interactive();
  SpritePtr chisel = picture("chisel").at(800, 500).size(120, 60).alpha(189.0 / 255).interactive();
  // Buttons 1 to 4 run clockwise from the top of the dials.
  HitArea button1_area = area("button1_area").at(462, 67).size(112, 105).hidden().interactive();
  SpritePtr button1 = dummy("button1").interactive();
  HitArea button2_area = area("button2_area").at(690, 303).size(112, 105).hidden().interactive();
  SpritePtr button2 = dummy("button2").interactive();
  HitArea button3_area = area("button3_area").at(463, 536).size(112, 105).hidden().interactive();
  SpritePtr button3 = dummy("button3").interactive();
  HitArea button4_area = area("button4_area").at(231, 312).size(112, 105).hidden().interactive();
  SpritePtr button4 = dummy("button4").interactive();

  Sprites buttonCollection = collection("buttonCollection");
};

}  // namespace qg
