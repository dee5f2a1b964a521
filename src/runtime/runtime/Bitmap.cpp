/*
 * Takes a picture's hit area and bounds from the size of its pixel buffer, so neither needs a
 * deferred picture's pixels decoded.
 */
#include "runtime/Bitmap.h"

namespace rt {

bool Bitmap::ownShapeContains(Point local) const {
  return _data && !_data->empty() && local.x >= 0 && local.y >= 0 && local.x < _data->width() &&
         local.y < _data->height();
}

Rectangle Bitmap::ownBounds() const {
  if (!_data || _data->empty()) return {};
  return {0, 0, double(_data->width()), double(_data->height())};
}

void Bitmap::dispose() {
  _data.reset();
  DisplayObject::dispose();
}

}  // namespace rt
