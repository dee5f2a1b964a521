#pragma once
#include "export/Document.h"

namespace qg {

// The book: a picture with nothing to click.
class Room9Book : public Document {
 public:
  explicit Room9Book(IPackagePtr package = nullptr) : Document("Room9Book", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
};

}  // namespace qg
