#pragma once
#include "export/Document.h"

namespace qg {

// The notebook, shown over the current view: the final lock's code.
class Room13Notebook : public Document {
 public:
  explicit Room13Notebook(IPackagePtr package = nullptr) : Document("Room13Notebook", std::move(package)) {}

  SpritePtr background = picture("background").at(131, 121).size(774, 478);
};

}  // namespace qg
