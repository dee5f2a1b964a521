#pragma once
#include "export/Document.h"

namespace qg {

// The lava hall: the shovel, the lava strip, the dig spot, the burned and the open door,
// and the way to the wall on the left.
class RoomSpecial1Main : public Document {
 public:
  explicit RoomSpecial1Main(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr stonePlaced = picture("stonePlaced").at(560, 560).size(150, 60).hidden();
  HitArea lavaFiller_area = area("lavaFiller_area").at(333, 462).size(703, 186).hidden().interactive();
  SpritePtr lavaFiller = dummy("lavaFiller").hidden().interactive();
  HitArea lava_area = area("lava_area").at(349, 462).size(687, 186).hidden().interactive();
  SpritePtr lava = dummy("lava").interactive();
  SpritePtr shovel = picture("shovel").at(380, 475).size(130, 60).interactive();
  SpritePtr doorBurned = picture("doorBurned").at(560, 160).size(200, 250).hidden().interactive();
  SpritePtr doorOpen = picture("doorOpen").at(560, 160).size(200, 250).hidden().interactive();
  HitArea wallSide_area = area("wallSide_area").at(0, 158).size(333, 562).hidden().interactive();
  SpritePtr wallSide = dummy("wallSide").interactive();
  HitArea dig_area = area("dig_area").at(508, 429).size(580, 112).hidden().interactive();
  SpritePtr dig = dummy("dig").hidden().interactive();
};

}  // namespace qg
