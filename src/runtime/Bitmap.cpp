/*
 * Takes a picture's size and click shape from its pixel buffer; a 10 pixel wide buffer is hit from
 * x 0 to just under 10.
 */
#include "runtime/Bitmap.h"

namespace rt {

bool Bitmap::ownShapeContains(Point local) const {
  return data_ && !data_->empty() && local.x >= 0 && local.y >= 0 && local.x < data_->width() &&
         local.y < data_->height();
}

Rectangle Bitmap::ownBounds() const {
  if (!data_ || data_->empty()) return {};
  return {0, 0, double(data_->width()), double(data_->height())};
}

void Bitmap::dispose() {
  data_.reset();
  DisplayObject::dispose();
}

}  // namespace rt
