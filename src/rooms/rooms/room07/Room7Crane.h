/*
 * Lays out the crane's view in two phases: placeLantern covers the whole view from the start,
 * while the four handles begin hidden. Room7Art reads the handles' hit areas through
 * handleCollection to draw the levers into the background, so moving an area here moves its
 * painted lever too.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The crane: anywhere in the view takes the lantern; four handles stand left to right
// handle4, handle3, handle2, handle1, each with its pressed picture before it.
class Room7Crane : public Document {
 public:
  // The package can be left out: Room7Art builds a bare Room7Crane just to read the handles' hit
  // areas.
  explicit Room7Crane(IPackagePtr package = nullptr) : Document("Room7Crane", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr lanternPlaced = picture("lanternPlaced").at(230, 160).size(110, 150).hidden().shared();
  HitArea placeLantern_area = area("placeLantern_area").size(1036, 720).hidden().interactive();
  SpritePtr placeLantern = dummy("placeLantern").interactive();
  SpritePtr handleDown4 = picture("handleDown4").at(386, 176).size(151, 274).hidden();
  HitArea handle4_area = area("handle4_area").at(386, 175).size(151, 274).hidden().interactive();
  SpritePtr handle4 = dummy("handle4").hidden().interactive();
  SpritePtr handleDown3 = picture("handleDown3").at(517, 187).size(145, 262).hidden();
  HitArea handle3_area = area("handle3_area").at(503, 175).size(159, 274).hidden().interactive();
  SpritePtr handle3 = dummy("handle3").hidden().interactive();
  SpritePtr handleDown2 = picture("handleDown2").at(656, 202).size(131, 270).hidden();
  HitArea handle2_area = area("handle2_area").at(628, 198).size(159, 274).hidden().interactive();
  SpritePtr handle2 = dummy("handle2").hidden().interactive();
  SpritePtr handleDown1 = picture("handleDown1").at(749, 221).size(162, 271).hidden();
  HitArea handle1_area = area("handle1_area").at(778, 218).size(162, 274).hidden().interactive();
  SpritePtr handle1 = dummy("handle1").hidden().interactive();

  Sprites handleDownCollection = collection("handleDownCollection");
  // Room7Clues counts handle1 as index 0, the reverse of the screen order: its sequence 1, 3, 2,
  // 0, 2, 1 means handles 2, 4, 3, 1, 3, 2.
  Sprites handleCollection = collection("handleCollection");
};

}  // namespace qg
