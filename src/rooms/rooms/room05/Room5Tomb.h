#pragma once
#include "export/Document.h"

namespace qg {

// The tomb: the handle on its lid, the way down to its bottom, and the top that opens
// on the door key.
class Room5Tomb : public Document {
 public:
  explicit Room5Tomb(IPackagePtr package = nullptr) : Document("Room5Tomb", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr tombTopOpen = picture("tombTopOpen").at(250, 150).size(520, 160).hidden().shared();
  SpritePtr handle = picture("handle").at(250, 400).size(140, 50).interactive().shared();
  HitArea handle_area = area("handle_area").at(240, 385).size(160, 80).hidden().interactive();
  SpritePtr key = picture("key").at(660, 200).size(100, 60).hidden().interactive();
  HitArea key_area = area("key_area").at(650, 190).size(120, 80).hidden().interactive();
  HitArea bottom_area = area("bottom_area").at(450, 420).size(320, 150).hidden().interactive();
  SpritePtr bottom = dummy("bottom").interactive();
};

}  // namespace qg
