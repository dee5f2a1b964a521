#pragma once
#include "export/Document.h"

namespace qg {

// The right hall: the hammer, and the coin box that lets the lever fall from the statue's
// hand. The hammer lies over the fallen lever's edge while it is there.
class Room11Right : public Document {
 public:
  explicit Room11Right(IPackagePtr package = nullptr) : Document("Room11Right", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr leverInHand = picture("leverInHand").at(200, 200).size(100, 180).hidden().interactive();
  SpritePtr leverOnFloor = picture("leverOnFloor").at(608, 442).size(208, 149).hidden().interactive();
  HitArea coinBox_area = area("coinBox_area").at(615, 348).size(173, 235).hidden().interactive();
  SpritePtr coinBox = dummy("coinBox").interactive();
  HitArea leverOnFloor_area = area("leverOnFloor_area").at(608, 442).size(208, 149).hidden().interactive();
  SpritePtr hammer = picture("hammer").at(798, 440).size(104, 111).interactive();
  HitArea hammer_area = area("hammer_area").at(798, 440).size(104, 111).hidden().interactive();
};

}  // namespace qg
