#pragma once
#include "export/Document.h"

namespace qg {

// The window through the scope: one picture that shows clues to the statue's code.
class Room2Window : public Document {
 public:
  explicit Room2Window(IPackagePtr package = nullptr) : Document("Room2Window", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
};

}  // namespace qg
