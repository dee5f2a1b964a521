#pragma once
#include "export/Document.h"

namespace qg {

// The clue written on the note, shown over the current view.
class RoomSpecial1RotationHint : public Document {
 public:
  explicit RoomSpecial1RotationHint(IPackagePtr package = nullptr)
      : Document("RoomSpecial1RotationHint", std::move(package)) {}

  SpritePtr hint = picture("hint").at(318, 160).size(400, 400);
};

}  // namespace qg
