/*
 * Shows each slot as two pictures in one box, B visible and A hidden at the start, so a slot can
 * change by swapping which of them shows. The five buttons and the reset are present from the
 * beginning, while the sword's place and the sword picture wait hidden. Two changes here are heard
 * elsewhere: the reset hiding marks a walkthrough step, and the sword showing has its own sound.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The altar: six slots switched by five buttons, a reset, and the sword's place once every
// slot is on.
class RoomSpecial1SwordPuzzle : public Document {
 public:
  explicit RoomSpecial1SwordPuzzle(IPackagePtr package = nullptr)
      : Document("RoomSpecial1SwordPuzzle", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea reset_area = area("reset_area").at(650, 127).size(118, 123).hidden().interactive();
  // Hiding this sprite is also a signal: the walkthrough ties step 20 to the message
  // RoomSpecial1SwordPuzzle.reset.hide.
  SpritePtr reset = dummy("reset").interactive();
  HitArea button5_area = area("button5_area").at(780, 400).size(118, 123).hidden().interactive();
  SpritePtr button5 = dummy("button5").interactive();
  HitArea button4_area = area("button4_area").at(250, 400).size(118, 123).hidden().interactive();
  SpritePtr button4 = dummy("button4").interactive();
  HitArea button3_area = area("button3_area").at(120, 400).size(118, 123).hidden().interactive();
  SpritePtr button3 = dummy("button3").interactive();
  HitArea button2_area = area("button2_area").at(250, 260).size(118, 123).hidden().interactive();
  SpritePtr button2 = dummy("button2").interactive();
  // Buttons 1 to 4 form a block left of the slots, 1 and 2 above 3 and 4; button 5 stands alone on
  // the right.
  HitArea button1_area = area("button1_area").at(120, 260).size(118, 123).hidden().interactive();
  SpritePtr button1 = dummy("button1").interactive();
  // Slots count left to right and then down, with columns at x 420 and 540 and rows at y 130, 270
  // and 410. Both pictures of a pair need the same box, or the slot would jump when it switches.
  SpritePtr slotB6 = picture("slotB6").at(540, 410).size(110, 120);
  SpritePtr slotA6 = picture("slotA6").at(540, 410).size(110, 120).hidden();
  SpritePtr slotB5 = picture("slotB5").asset("RoomSpecial1SwordPuzzle_slotB6").at(420, 410).size(110, 120);
  SpritePtr slotA5 = picture("slotA5").at(420, 410).size(110, 120).hidden();
  SpritePtr slotB4 = picture("slotB4").at(540, 270).size(110, 120);
  SpritePtr slotA4 = picture("slotA4").at(540, 270).size(110, 120).hidden();
  SpritePtr slotB3 = picture("slotB3").at(420, 270).size(110, 120);
  SpritePtr slotA3 = picture("slotA3").at(420, 270).size(110, 120).hidden();
  SpritePtr slotB2 = picture("slotB2").at(540, 130).size(110, 120);
  SpritePtr slotA2 = picture("slotA2").at(540, 130).size(110, 120).hidden();
  SpritePtr slotB1 = picture("slotB1").at(420, 130).size(110, 120);
  SpritePtr slotA1 = picture("slotA1").at(420, 130).size(110, 120).hidden();
  // Spans x 399 to 675 and y 94 to 582, which takes in all six slots and also the left 25 pixels
  // of reset_area, from 650 to 675.
  HitArea placeSword_area = area("placeSword_area").at(399, 94).size(276, 488).hidden().interactive();
  SpritePtr placeSword = dummy("placeSword").hidden().interactive();
  SpritePtr sword = picture("sword").at(470, 110).size(130, 450).hidden();

  Sprites slotACollection = collection("slotACollection");
  Sprites buttonCollection = collection("buttonCollection");
  Sprites slotBCollection = collection("slotBCollection");
};

}  // namespace qg
