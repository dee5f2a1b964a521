#pragma once
#include "export/Document.h"

namespace qg {

// The scroll, shown over the current view: the hint to the swap puzzle.
class Room15FinalPuzzleHint : public Document {
 public:
  explicit Room15FinalPuzzleHint(IPackagePtr package = nullptr)
      : Document("Room15FinalPuzzleHint", std::move(package)) {}

  SpritePtr zoom = picture("zoom").at(316, 130).size(400, 300);
};

}  // namespace qg
