#pragma once
#include "export/Document.h"

namespace qg {

// The scroll's zoom: the picture that gives the chest's code.
class Room8Scroll : public Document {
 public:
  explicit Room8Scroll(IPackagePtr package = nullptr) : Document("Room8Scroll", std::move(package)) {}

  SpritePtr scroll = picture("scroll").at(318, 160).size(400, 400);
};

}  // namespace qg
