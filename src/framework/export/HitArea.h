#pragma once
#include "export/objects/InteractiveSprite.h"

namespace qg {

// The field of a hit-area rectangle ("X_area"). Room scripts reach the rectangle only
// as X's hitArea(), so the field gives nothing away; it only keeps the declaration
// (and so the creation order) in the document.
class HitArea {
 private:
  template <class T>
  friend class ObjectSpec;
  explicit HitArea(SpritePtr area) : _area(std::move(area)) {}

  SpritePtr _area;
};

}  // namespace qg
