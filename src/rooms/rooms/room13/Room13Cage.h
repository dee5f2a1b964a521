#pragma once
#include "export/Document.h"

namespace qg {

// The chest inside the lowered cage: closed, cracked by the saw, open with the
// components and the notes inside.
class Room13Cage : public Document {
 public:
  explicit Room13Cage(IPackagePtr package = nullptr) : Document("Room13Cage", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea chestClosed_area = area("chestClosed_area").at(330, 300).size(380, 220).hidden().interactive();
  SpritePtr chestClosed = dummy("chestClosed").interactive();
  HitArea chestCracked_area = area("chestCracked_area").at(330, 300).size(380, 220).hidden().interactive();
  SpritePtr chestCracked = picture("chestCracked").at(340, 310).size(360, 200).hidden().interactive();
  SpritePtr chestOpen = picture("chestOpen").at(330, 230).size(380, 290).hidden();
  SpritePtr notes = picture("notes").at(370, 340).size(130, 100).hidden().interactive();
  SpritePtr components = picture("components").at(540, 340).size(130, 100).hidden().interactive();
};

}  // namespace qg
