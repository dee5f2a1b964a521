#pragma once
#include "export/Document.h"

namespace qg {

// The iron pot: the place for the logs under it, the fire in two stages, and the cage
// that the strong fire brings down.
class Room9Pot : public Document {
 public:
  explicit Room9Pot(IPackagePtr package = nullptr) : Document("Room9Pot", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea putLogs_area = area("putLogs_area").at(420, 430).size(200, 110).hidden().interactive();
  SpritePtr putLogs = dummy("putLogs").interactive();
  SpritePtr logsPot = picture("logsPot").at(430, 440).size(180, 90).hidden().interactive();
  SpritePtr fire = picture("fire")
                       .at(430, 440)
                       .size(180, 90)
                       .hidden()
                       .blend("add")
                       .alpha(0.878431372549)
                       .interactive()
                       .shared();
  SpritePtr smoke = picture("smoke").at(450, 150).size(140, 100).hidden().blend("add").alpha(0.819607843137);
  SpritePtr fireStrong = picture("fireStrong").at(430, 440).size(180, 90).hidden();
  SpritePtr cageDown = picture("cageDown").at(430, 200).size(180, 130).hidden().shared();
};

}  // namespace qg
