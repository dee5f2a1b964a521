/*
 * Lays out the bottle view in all its stages, from the sealed bottle to the one turned over, with
 * the later stages hidden at the start. Room10Art builds a Room10Bottle of its own and reads the
 * positions here to paint the buttons and needles, so moving a button's hit area also moves its
 * painted disc.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The potion bottle: its seal, the needle slot under it, four buttons in a square
// around the slot with a needle picture toward each, and the bottle turned over.
class Room10Bottle : public Document {
 public:
  explicit Room10Bottle(IPackagePtr package = nullptr) : Document("Room10Bottle", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr seal = picture("seal").at(413, 411).size(170, 170).interactive();
  SpritePtr bottleTurned = picture("bottleTurned").at(0, 333).size(470, 330).hidden().interactive();
  SpritePtr sealBurned = picture("sealBurned").at(396, 625).size(200, 50).hidden();
  SpritePtr solved = picture("solved").at(301, 3).size(420, 110).hidden();
  HitArea bottleTurned_area = area("bottleTurned_area").at(16, 340).size(361, 313).hidden().interactive();
  // Room10Art takes the slot's centre as this position plus 12 and 11, half of this size, so a new
  // size needs those numbers changed too.
  SpritePtr needleInserted = picture("needleInserted").at(483, 494).size(24, 22).hidden();
  SpritePtr needle4 = picture("needle4").at(437, 537).size(40, 40).hidden();
  SpritePtr needle3 = picture("needle3").at(541, 537).size(40, 40).hidden();
  SpritePtr needle2 = picture("needle2").at(537, 440).size(40, 40).hidden();
  // Room10Art compares centres to aim each needle: this one's, 458 by 468, is left of and above
  // the slot's, 495 by 505, so its tip points to the top left.
  SpritePtr needle1 = picture("needle1").at(438, 448).size(40, 40).hidden();
  HitArea placeNeedle_area = area("placeNeedle_area").at(400, 399).size(196, 195).hidden().interactive();
  SpritePtr placeNeedle = dummy("placeNeedle").hidden().interactive();
  HitArea button1_area = area("button1_area").at(366, 366).size(122, 119).hidden().interactive();
  SpritePtr button1 = dummy("button1").hidden().interactive();
  HitArea button2_area = area("button2_area").at(510, 367).size(120, 118).hidden().interactive();
  SpritePtr button2 = dummy("button2").hidden().interactive();
  HitArea button3_area = area("button3_area").at(518, 514).size(121, 118).hidden().interactive();
  SpritePtr button3 = dummy("button3").hidden().interactive();
  HitArea button4_area = area("button4_area").at(361, 517).size(117, 115).hidden().interactive();
  SpritePtr button4 = dummy("button4").hidden().interactive();

  // Index k stands for button k + 1 in the press order 1, 3, 2, 0: top right, bottom left, bottom
  // right, top left.
  Sprites buttonCollection = collection("buttonCollection");
  Sprites needleCollection = collection("needleCollection");
};

}  // namespace qg
