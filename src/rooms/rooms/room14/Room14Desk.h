#pragma once
#include "export/Document.h"

namespace qg {

// The desk: dust to wipe away, the scissors, a window picture that does nothing.
class Room14Desk : public Document {
 public:
  explicit Room14Desk(IPackagePtr package = nullptr) : Document("Room14Desk", std::move(package)) {}

  SpritePtr backgorund = picture("backgorund").size(1036, 720);
  SpritePtr openWindow = picture("openWindow").at(620, 150).size(200, 170).interactive();
  SpritePtr dust = picture("dust").at(280, 360).size(260, 130).interactive();
  SpritePtr sissors = picture("sissors").at(650, 420).size(130, 80).interactive();
};

}  // namespace qg
