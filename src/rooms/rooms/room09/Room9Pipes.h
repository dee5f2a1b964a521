#pragma once
#include "export/Document.h"

namespace qg {

// Behind the cabinet door: five pipe elements in a row over the glass, built from the
// right; set each in its own slot and the glass fills. The rat tail lies aside.
class Room9Pipes : public Document {
 public:
  explicit Room9Pipes(IPackagePtr package = nullptr) : Document("Room9Pipes", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr element5 = picture("element5").at(719, 429).size(80, 64).interactive();
  HitArea element5_area = area("element5_area").at(708, 393).size(99, 104).hidden().interactive();
  SpritePtr element4 = picture("element4").at(604, 429).size(80, 64).interactive();
  HitArea element4_area = area("element4_area").at(589, 393).size(99, 104).hidden().interactive();
  SpritePtr element3 = picture("element3").at(493, 429).size(80, 64).interactive();
  HitArea element3_area = area("element3_area").at(480, 393).size(99, 104).hidden().interactive();
  SpritePtr element2 = picture("element2").at(381, 429).size(80, 64).interactive();
  HitArea element2_area = area("element2_area").at(371, 393).size(99, 104).hidden().interactive();
  SpritePtr element1 = picture("element1").at(274, 427).size(80, 64).interactive();
  HitArea element1_area = area("element1_area").at(262, 393).size(99, 104).hidden().interactive();
  SpritePtr glass = picture("glass").at(470, 515).size(100, 70);
  // A strip just under the selected element, so its name stays in sight.
  SpritePtr marker = picture("marker").pivot(0, -66).size(80, 12).hidden();
  SpritePtr ratTail = picture("ratTail").at(230, 230).size(90, 60).interactive();
  HitArea ratTail_area = area("ratTail_area").at(220, 220).size(110, 80).hidden().interactive();
  SpritePtr fullGlass = picture("fullGlass").at(470, 515).size(100, 70).hidden().interactive();
  HitArea fullGlass_area = area("fullGlass_area").at(460, 505).size(120, 85).hidden().interactive();

  Sprites elementCollection = collection("elementCollection");
};

}  // namespace qg
