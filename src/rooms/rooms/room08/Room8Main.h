#pragma once
#include "export/Document.h"

namespace qg {

// The walled room: hotspots to the left, right and front walls and to the chest; the
// hammer head lies in the room until it is taken, and the chest shows open once solved.
class Room8Main : public Document {
 public:
  explicit Room8Main(IPackagePtr package = nullptr) : Document("Room8Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea left_area = area("left_area").at(210, 190).size(160, 320).hidden().interactive();
  SpritePtr left = dummy("left").interactive();
  HitArea right_area = area("right_area").at(770, 190).size(160, 320).hidden().interactive();
  SpritePtr right = dummy("right").interactive();
  HitArea chest_area = area("chest_area").at(430, 400).size(220, 140).hidden().interactive();
  SpritePtr chest = dummy("chest").interactive();
  HitArea frontWall_area = area("frontWall_area").at(410, 150).size(260, 200).hidden().interactive();
  SpritePtr frontWall = dummy("frontWall").interactive();
  SpritePtr hammerHead = picture("hammerHead").at(490, 300).size(100, 40).shared();
  SpritePtr chestOpen = picture("chestOpen").at(440, 430).size(200, 100).hidden().shared();
};

}  // namespace qg
