#pragma once
#include "export/Document.h"

namespace qg {

// The last cave: the way out, which needs the mended glider, the glider's frame and a knife.
class RoomSpecial1Final : public Document {
 public:
  explicit RoomSpecial1Final(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Final", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea exit_area = area("exit_area").at(315, 181).size(253, 263).hidden().interactive();
  SpritePtr exit = dummy("exit").interactive();
  SpritePtr kiteFrame = picture("kiteFrame").at(660, 260).size(200, 160).alpha(199.0 / 255).interactive();
  HitArea kiteFrame_area = area("kiteFrame_area").at(660, 260).size(200, 160).hidden().interactive();
  SpritePtr knife = picture("knife").at(222, 303).size(122, 100).alpha(209.0 / 255).interactive();
  HitArea knife_area = area("knife_area").at(222, 303).size(122, 100).hidden().interactive();
};

}  // namespace qg
