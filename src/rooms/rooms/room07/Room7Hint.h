#pragma once
#include "export/Document.h"

namespace qg {

// The scroll's picture, shown over the current view: the crane's handle sequence.
class Room7Hint : public Document {
 public:
  explicit Room7Hint(IPackagePtr package = nullptr) : Document("Room7Hint", std::move(package)) {}

  SpritePtr hint = picture("hint").at(300, 160).size(440, 340);
};

}  // namespace qg
