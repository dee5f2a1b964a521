#pragma once
#include "export/Document.h"

namespace qg {

// The drawbridge's gear work: clay, a cog, and the place for a pair of cogs.
class RoomSpecial1GearsBridge : public Document {
 public:
  explicit RoomSpecial1GearsBridge(IPackagePtr package = nullptr)
      : Document("RoomSpecial1GearsBridge", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr clay = picture("clay").at(200, 490).size(200, 110).interactive();
  HitArea clay_area = area("clay_area").at(15, 474).size(410, 218).hidden().interactive();
  HitArea placeCogs_area = area("placeCogs_area").at(425, 349).size(416, 250).hidden().interactive();
  SpritePtr placeCogs = dummy("placeCogs").interactive();
  SpritePtr cog = picture("cog").at(439, 397).size(120, 120).interactive();
};

}  // namespace qg
