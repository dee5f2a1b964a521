#pragma once
#include "export/Document.h"

namespace qg {

// The cabinet: the bowl and the second flint on its shelf, the drawer with the blower,
// and the locked door in front of the pipes.
class Room9Cabinet : public Document {
 public:
  explicit Room9Cabinet(IPackagePtr package = nullptr) : Document("Room9Cabinet", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr bowl = picture("bowl").at(240, 420).size(110, 80).interactive().shared();
  HitArea bowl_area = area("bowl_area").at(230, 410).size(130, 100).hidden().interactive();
  SpritePtr rockTwo = picture("rockTwo").at(380, 440).size(80, 60).interactive().shared();
  SpritePtr openCabinet = picture("openCabinet").at(650, 140).size(260, 200).hidden().interactive().shared();
  SpritePtr openDrawer = picture("openDrawer").at(240, 180).size(300, 150).hidden().shared();
  SpritePtr blower =
      picture("blower").at(330, 275).size(120, 50).hidden().alpha(0.901960784314).interactive();
  HitArea drawer_area = area("drawer_area").at(240, 180).size(300, 100).hidden().interactive();
  SpritePtr drawer = dummy("drawer").interactive();
  HitArea rockTwo_area = area("rockTwo_area").at(370, 430).size(100, 80).hidden().interactive();
  HitArea cabinetDoor_area = area("cabinetDoor_area").at(650, 140).size(260, 200).hidden().interactive();
  SpritePtr cabinetDoor = dummy("cabinetDoor").interactive();
};

}  // namespace qg
