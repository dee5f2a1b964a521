#pragma once
#include "export/Document.h"

namespace qg {

// The paper item's zoom, shown over the current scene: the key map, lit by the candle.
class Room5Paper : public Document {
 public:
  explicit Room5Paper(IPackagePtr package = nullptr) : Document("Room5Paper", std::move(package)) {}

  SpritePtr keyMap = picture("keyMap").at(346, 104).size(340, 430).interactive();
  SpritePtr keyMapLit = picture("keyMapLit").at(346, 104).size(340, 430).hidden();
};

}  // namespace qg
