#pragma once
#include "export/Document.h"

namespace qg {

// The hall: the statue on the left, the tomb in the middle, the door on the right.
// What the close-ups change shows here through the shared pictures.
class Room5Main : public Document {
 public:
  explicit Room5Main(IPackagePtr package = nullptr) : Document("Room5Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr handle = picture("handle").at(480, 430).size(110, 40).shared();
  SpritePtr coverOpen = picture("coverOpen").at(190, 440).size(180, 90).hidden().shared();
  SpritePtr skeleton = picture("skeleton").at(200, 200).size(160, 130).shared();
  // Under the door's hotspot, which takes its clicks.
  SpritePtr openDoor = picture("openDoor").at(767, 303).size(120, 230).hidden().interactive().shared();
  SpritePtr paper = picture("paper").at(712, 480).size(50, 40).alpha(196.0 / 255).shared();
  SpritePtr tombTopOpen = picture("tombTopOpen").at(450, 330).size(200, 60).hidden().shared();
  SpritePtr candle = picture("candle").at(900, 440).size(30, 60).alpha(250.0 / 255).shared();
  HitArea statue_area = area("statue_area").at(150, 170).size(260, 390).hidden().interactive();
  SpritePtr statue = dummy("statue").interactive();
  HitArea tomb_area = area("tomb_area").at(430, 300).size(240, 240).hidden().interactive();
  SpritePtr tomb = dummy("tomb").interactive();
  HitArea door_area = area("door_area").at(697, 213).size(247, 356).hidden().interactive();
  SpritePtr door = dummy("door").interactive();
};

}  // namespace qg
