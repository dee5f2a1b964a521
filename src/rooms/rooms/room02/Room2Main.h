#pragma once
#include "export/Document.h"

namespace qg {

// Before the raised drawbridge: two statues, the bow on the right one, a window and
// the way down. The hotspots overlap; the later one takes the click.
class Room2Main : public Document {
 public:
  explicit Room2Main(IPackagePtr package = nullptr) : Document("Room2Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Clear of the left statue's hotspot, which stays shown.
  SpritePtr bridgeDown = picture("bridgeDown").at(410, 260).size(220, 330).hidden().interactive();
  SpritePtr bowUp = picture("bowUp").at(648, 380).size(110, 50);
  HitArea window_area = area("window_area").at(175, 242).size(120, 117).hidden().interactive();
  SpritePtr window = dummy("window").interactive();
  HitArea bridge_area = area("bridge_area").at(399, 253).size(235, 336).hidden().interactive();
  SpritePtr bridge = dummy("bridge").interactive();
  HitArea rightStatue_area = area("rightStatue_area").at(631, 300).size(144, 339).hidden().interactive();
  SpritePtr rightStatue = dummy("rightStatue").interactive();
  HitArea leftStatue_area = area("leftStatue_area").at(269, 336).size(138, 291).hidden().interactive();
  SpritePtr leftStatue = dummy("leftStatue").interactive();
  HitArea down_area = area("down_area").at(744, 487).size(219, 140).hidden().interactive();
  SpritePtr down = dummy("down").interactive();
  SpritePtr bowDown = picture("bowDown").at(525, 502).size(159, 103).hidden().interactive();
  HitArea bowDown_area = area("bowDown_area").at(525, 502).size(159, 103).hidden().interactive();
};

}  // namespace qg
