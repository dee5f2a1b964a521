#pragma once
#include "export/Document.h"

namespace qg {

// The opened letter, shown over the current scene; it tells the order of the circles.
class Room3LetterZoom : public Document {
 public:
  explicit Room3LetterZoom(IPackagePtr package = nullptr) : Document("Room3LetterZoom", std::move(package)) {}

  SpritePtr zoom = picture("zoom").at(288, 130).size(460, 460);
};

}  // namespace qg
