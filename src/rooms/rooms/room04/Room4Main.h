#pragma once
#include "export/Document.h"

namespace qg {

// The room: the chair on the left, the mantle over the fireplace, the bookcase on the
// right. The stairs open inside the fireplace's hotspot, which lies above them.
class Room4Main : public Document {
 public:
  explicit Room4Main(IPackagePtr package = nullptr) : Document("Room4Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr boxOpen = picture("boxOpen").at(560, 250).size(110, 60).hidden().shared();
  SpritePtr gun = picture("gun").at(120, 470).size(130, 40).shared();
  SpritePtr musket = picture("musket").at(300, 280).size(230, 30).shared();
  SpritePtr glowStone = picture("glowStone").at(160, 400).size(50, 50).shared();
  SpritePtr stairs = picture("stairs").at(469, 402).size(160, 170).hidden().interactive().shared();
  HitArea chair_area = area("chair_area").at(110, 300).size(150, 240).hidden().interactive();
  SpritePtr chair = dummy("chair").interactive();
  HitArea mantle_area = area("mantle_area").at(269, 190).size(455, 130).hidden().interactive();
  SpritePtr mantle = dummy("mantle").interactive();
  HitArea fireplace_area = area("fireplace_area").at(269, 334).size(455, 246).hidden().interactive();
  SpritePtr fireplace = dummy("fireplace").interactive();
  HitArea bookcase_area = area("bookcase_area").at(760, 160).size(170, 420).hidden().interactive();
  SpritePtr bookcase = dummy("bookcase").interactive();
};

}  // namespace qg
