#pragma once
#include "export/Document.h"

namespace qg {

// The house window that opens on the chest's code.
class Room1House : public Document {
 public:
  explicit Room1House(IPackagePtr package = nullptr) : Document("Room1House", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr windowOpen = picture("windowOpen").at(330, 150).size(280, 230).hidden().shared();
  HitArea closedWindow_area = area("closedWindow_area").at(330, 150).size(280, 230).hidden().interactive();
  SpritePtr closedWindow = dummy("closedWindow").interactive();
};

}  // namespace qg
