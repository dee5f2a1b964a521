#pragma once
#include "export/Document.h"

namespace qg {

// The back wall: the hilt and the bread to take; the bricks go under the window, the
// key into its lock, and the open window is the way out.
class Room8BackWall : public Document {
 public:
  explicit Room8BackWall(IPackagePtr package = nullptr) : Document("Room8BackWall", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr hammerHilt = picture("hammerHilt").at(205, 490).size(80, 40).interactive();
  HitArea hammerHilt_area = area("hammerHilt_area").at(200, 470).size(90, 80).hidden().interactive();
  SpritePtr bread = picture("bread").at(760, 430).size(120, 70).interactive();
  HitArea bread_area = area("bread_area").at(750, 420).size(140, 90).hidden().interactive();
  SpritePtr windowOpen = picture("windowOpen").at(480, 180).size(200, 180).hidden();
  SpritePtr bricksPlaced = picture("bricksPlaced").at(310, 400).size(420, 90).hidden().alpha(222.0 / 255);
  HitArea placeBricks_area = area("placeBricks_area").at(300, 350).size(440, 150).hidden().interactive();
  SpritePtr placeBricks = dummy("placeBricks").interactive();
  HitArea unlockWindow_area = area("unlockWindow_area").at(380, 220).size(130, 135).hidden().interactive();
  SpritePtr unlockWindow = dummy("unlockWindow").hidden().interactive();
  HitArea window_area = area("window_area").at(470, 150).size(220, 220).hidden().interactive();
  SpritePtr window = dummy("window").hidden().interactive();
};

}  // namespace qg
