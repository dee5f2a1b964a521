/*
 * Sets out the keyboard close-up so that each piano key has a hit rectangle, a dummy button and a
 * pressed picture under one number. The key to take and the place for the sheet are declared after
 * the piano keys they overlap, and the collections come once all the sprites exist.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The piano: eight keys side by side (made from the rightmost, 8, down to 1), each with
// its pressed picture; the place for the sheet lies over the whole keyboard until the
// sheet is placed; the opened piano shows the key.
class Room12Piano : public Document {
 public:
  explicit Room12Piano(IPackagePtr package = nullptr) : Document("Room12Piano", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Shares its rectangle with button8_area, as the other pairs do; change both together, or the
  // pressed picture no longer lies where the click lands.
  SpritePtr buttonDown8 = picture("buttonDown8").at(849, 282).size(112, 397).hidden();
  HitArea button8_area = area("button8_area").at(849, 282).size(112, 397).hidden().interactive();
  SpritePtr button8 = dummy("button8").interactive();
  SpritePtr buttonDown7 = picture("buttonDown7").at(737, 282).size(113, 397).hidden();
  HitArea button7_area = area("button7_area").at(737, 282).size(113, 397).hidden().interactive();
  SpritePtr button7 = dummy("button7").interactive();
  SpritePtr buttonDown6 = picture("buttonDown6").at(625, 282).size(112, 397).hidden();
  HitArea button6_area = area("button6_area").at(625, 282).size(112, 397).hidden().interactive();
  SpritePtr button6 = dummy("button6").interactive();
  SpritePtr buttonDown5 = picture("buttonDown5").at(513, 282).size(113, 397).hidden();
  HitArea button5_area = area("button5_area").at(513, 282).size(113, 397).hidden().interactive();
  SpritePtr button5 = dummy("button5").interactive();
  SpritePtr buttonDown4 = picture("buttonDown4").at(402, 282).size(112, 397).hidden();
  HitArea button4_area = area("button4_area").at(402, 282).size(112, 397).hidden().interactive();
  SpritePtr button4 = dummy("button4").interactive();
  SpritePtr buttonDown3 = picture("buttonDown3").at(290, 282).size(113, 397).hidden();
  HitArea button3_area = area("button3_area").at(290, 282).size(113, 397).hidden().interactive();
  SpritePtr button3 = dummy("button3").interactive();
  SpritePtr buttonDown2 = picture("buttonDown2").at(174, 282).size(112, 397).hidden();
  HitArea button2_area = area("button2_area").at(174, 282).size(112, 397).hidden().interactive();
  SpritePtr button2 = dummy("button2").interactive();
  // Button 1 is the leftmost, at x 62, and the numbers rise to the right. The walkthrough's keys,
  // counted from the left, are therefore the button numbers: its key 6 is button6 at x 625.
  SpritePtr buttonDown1 = picture("buttonDown1").at(62, 282).size(112, 397).hidden();
  HitArea button1_area = area("button1_area").at(62, 282).size(112, 397).hidden().interactive();
  SpritePtr button1 = dummy("button1").interactive();
  // Fills y 160 to 270, between the placed sheet, which ends at 150, and the keys, which start at
  // 282.
  SpritePtr pianoOpened = picture("pianoOpened").at(300, 160).size(440, 110).hidden();
  SpritePtr sheetPlaced = picture("sheetPlaced").at(360, 44).size(320, 106).hidden();
  // Spans x 485 to 631, over parts of piano keys 4, 5 and 6; being hidden at first, it leaves them
  // in view.
  SpritePtr key = picture("key").at(485, 368).size(146, 200).hidden().interactive();
  HitArea key_area = area("key_area").at(485, 368).size(146, 200).hidden().interactive();
  HitArea placeSheet_area = area("placeSheet_area").at(41, 0).size(954, 716).hidden().interactive();
  SpritePtr placeSheet = dummy("placeSheet").interactive();

  Sprites buttonDownCollection = collection("buttonDownCollection");
  Sprites buttonCollection = collection("buttonCollection");
};

}  // namespace qg
