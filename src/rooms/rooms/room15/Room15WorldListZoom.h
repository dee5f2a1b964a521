#pragma once
#include "export/Document.h"

namespace qg {

// The paper the bell drops, shown over the current view.
class Room15WorldListZoom : public Document {
 public:
  explicit Room15WorldListZoom(IPackagePtr package = nullptr)
      : Document("Room15WorldListZoom", std::move(package)) {}

  SpritePtr zoom = picture("zoom").at(316, 134).size(400, 300);
};

}  // namespace qg
