#pragma once
#include "runtime/Bitmap.h"
#include "runtime/DisplayTypes.h"

namespace qg {

// A picture of what an object shows from its origin over its own width and height, as
// a pick-up's flying and blinking copies use: an object that is only one picture at its
// origin lends its pixels (no drawing, no new buffer); anything else is drawn.
class PictureCopy {
 public:
  static rt::BitmapPtr of(const rt::DisplayObject& object, const rt::ColorTransform& transform = {});

 private:
  static rt::BitmapPtr lent(const rt::DisplayObject& object, const rt::ColorTransform& transform);
};

}  // namespace qg
