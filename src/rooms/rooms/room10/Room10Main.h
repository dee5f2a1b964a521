#pragma once
#include "export/Document.h"

namespace qg {

// The main view, seen at the size of a mouse: the mousetrap on the left, the corner with
// the needle and the thread on the right; the fallen bottle lies on the floor at the end.
class Room10Main : public Document {
 public:
  explicit Room10Main(IPackagePtr package = nullptr) : Document("Room10Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr bottleDown = picture("bottleDown").at(250, 180).size(220, 90).hidden().shared();
  SpritePtr threads = picture("threads").at(740, 440).size(150, 80).shared();
  HitArea mousetrap_area = area("mousetrap_area").at(200, 390).size(300, 170).hidden().interactive();
  SpritePtr mousetrap = dummy("mousetrap").interactive();
  HitArea corner_area = area("corner_area").at(560, 390).size(360, 170).hidden().interactive();
  SpritePtr corner = dummy("corner").interactive();
};

}  // namespace qg
