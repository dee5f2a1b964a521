#pragma once
#include "export/Document.h"

namespace qg {

// The left wall: the plank and diamond 6; crumbs laid on the floor bring the pigeon,
// and with it the scroll.
class Room8LeftWall : public Document {
 public:
  explicit Room8LeftWall(IPackagePtr package = nullptr) : Document("Room8LeftWall", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr pigeon = picture("pigeon").at(470, 250).size(130, 110).hidden();
  SpritePtr scroll = picture("scroll").at(500, 430).size(100, 60).hidden().interactive();
  HitArea scroll_area = area("scroll_area").at(480, 410).size(140, 100).hidden().interactive();
  HitArea putCrumbs_area = area("putCrumbs_area").at(440, 380).size(220, 150).hidden().interactive();
  SpritePtr putCrumbs = dummy("putCrumbs").interactive();
  SpritePtr plank = picture("plank").at(220, 470).size(180, 50).interactive();
  HitArea plank_area = area("plank_area").at(210, 450).size(200, 90).hidden().interactive();
  SpritePtr diamond = picture("diamond").at(790, 220).size(70, 60).interactive();
  HitArea diamond_area = area("diamond_area").at(780, 210).size(90, 80).hidden().interactive();
};

}  // namespace qg
