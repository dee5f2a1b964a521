#pragma once
#include "export/Document.h"

namespace qg {

// The view through the telescope.
class Room14Scope : public Document {
 public:
  explicit Room14Scope(IPackagePtr package = nullptr) : Document("Room14Scope", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
};

}  // namespace qg
