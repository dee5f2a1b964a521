#pragma once
#include "export/Document.h"

namespace qg {

// The well: bucket, rope and the well opening. The rope lies over the well.
class Room1Well : public Document {
 public:
  explicit Room1Well(IPackagePtr package = nullptr) : Document("Room1Well", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr bucket = picture("bucket").at(520, 250).size(110, 120).interactive();
  HitArea well_area = area("well_area").at(79, 61).size(355, 391).hidden().interactive();
  SpritePtr well = dummy("well").interactive();
  SpritePtr rope = picture("rope").at(120, 250).size(200, 290).interactive();
  HitArea rope_area = area("rope_area").at(105, 238).size(242, 316).hidden().interactive();
};

}  // namespace qg
