#pragma once
#include "export/Document.h"

namespace qg {

// Below the tomb: the place of the circle, and the four buttons around it that turn
// it (button1 above, then clockwise: right, below, left).
class Room5TombOpen : public Document {
 public:
  explicit Room5TombOpen(IPackagePtr package = nullptr) : Document("Room5TombOpen", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea placeCircle_area = area("placeCircle_area").at(440, 271).size(216, 213).hidden().interactive();
  SpritePtr placeCircle = dummy("placeCircle").interactive();
  // Turns about its origin (549, 384).
  SpritePtr circle = picture("circle").at(459, 292).pivot(90, 92).size(180, 184).hidden();
  HitArea button4_area = area("button4_area").at(348, 310).size(145, 144).hidden().interactive();
  SpritePtr button4 = dummy("button4").hidden().interactive();
  HitArea button3_area = area("button3_area").at(467, 432).size(145, 144).hidden().interactive();
  SpritePtr button3 = dummy("button3").hidden().interactive();
  HitArea button2_area = area("button2_area").at(597, 321).size(145, 144).hidden().interactive();
  SpritePtr button2 = dummy("button2").hidden().interactive();
  HitArea button1_area = area("button1_area").at(476, 177).size(145, 144).hidden().interactive();
  SpritePtr button1 = dummy("button1").hidden().interactive();

  Sprites buttonCollection = collection("buttonCollection");
};

}  // namespace qg
