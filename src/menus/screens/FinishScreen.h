#pragma once
#include "export/Document.h"

namespace qg {

// The picture shown after the last room; it has no controls and lists no objects.
class FinishScreen : public Document {
 public:
  explicit FinishScreen(IPackagePtr package = nullptr) : Document("FinishScreen", std::move(package)) {}

  SpritePtr background = picture("background").asset("_FinishScreenBG").size(1036, 720).unlisted();
  SpritePtr _finishScreenTJ =
      picture("_finishScreenTJ").asset("_FinishScreenTJ").at(268, 60).size(500, 300).unlisted();
};

}  // namespace qg
