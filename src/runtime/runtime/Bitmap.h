#pragma once
#include "runtime/BitmapData.h"
#include "runtime/DisplayObject.h"

namespace rt {

// A picture over a shared pixel buffer. An empty picture (no pixels) has size 0 and
// draws nothing. Hit by its rectangle, whatever its pixels' alpha.
class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  explicit Bitmap(BitmapDataPtr data, bool smoothing = false)
      : _data(std::move(data)), _smoothing(smoothing) {}

  const BitmapDataPtr& bitmapData() const { return _data; }
  void setBitmapData(BitmapDataPtr d) {
    _data = std::move(d);
    shapeChanged();
  }
  bool smoothing() const { return _smoothing; }
  void setSmoothing(bool s) { _smoothing = s; }

  bool ownShapeContains(Point local) const override;
  Rectangle ownBounds() const override;
  // Drops this picture's reference to its pixels; another owner keeps them alive.
  void dispose() override;

 private:
  BitmapDataPtr _data;
  bool _smoothing = false;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt
