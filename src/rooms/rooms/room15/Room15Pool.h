#pragma once
#include "export/Document.h"

namespace qg {

// The pool: the staff, and the cork that the hooked staff pulls to drain it.
class Room15Pool : public Document {
 public:
  explicit Room15Pool(IPackagePtr package = nullptr) : Document("Room15Pool", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr poolEmpty = picture("poolEmpty").at(480, 190).size(260, 160).hidden().interactive();
  SpritePtr staff = picture("staff").at(169, 421).size(315, 104).interactive();
  HitArea cork_area = area("cork_area").at(573, 372).size(122, 107).hidden().interactive();
  SpritePtr cork = dummy("cork").interactive();
  HitArea staff_area = area("staff_area").at(169, 421).size(315, 104).hidden().interactive();
};

}  // namespace qg
