#pragma once
#include "export/Document.h"

namespace qg {

// The broken ladders: the place for the mended ladder, then the way up to the crane; the
// crowbar lies beside them.
class Room7Ladders : public Document {
 public:
  explicit Room7Ladders(IPackagePtr package = nullptr) : Document("Room7Ladders", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea laddersPlace_area = area("laddersPlace_area").at(400, 160).size(200, 340).hidden().interactive();
  SpritePtr laddersPlace = dummy("laddersPlace").interactive();
  SpritePtr ladders = picture("ladders").at(400, 160).size(200, 340).hidden().interactive().shared();
  HitArea ladders_area = area("ladders_area").at(400, 160).size(200, 340).hidden().interactive();
  SpritePtr crowbar = picture("crowbar").at(660, 460).size(180, 50).interactive().shared();
  HitArea crowbar_area = area("crowbar_area").at(650, 450).size(200, 70).hidden().interactive();
};

}  // namespace qg
