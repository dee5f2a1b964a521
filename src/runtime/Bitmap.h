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
      : data_(std::move(data)), smoothing_(smoothing) {}

  const BitmapDataPtr& bitmapData() const { return data_; }
  void setBitmapData(BitmapDataPtr d) { data_ = std::move(d); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) { smoothing_ = s; }

  bool ownShapeContains(Point local) const override;
  Rectangle ownBounds() const override;
  // Drops this picture's reference to its pixels; another owner keeps them alive.
  void dispose() override;

 private:
  BitmapDataPtr data_;
  bool smoothing_ = false;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace rt
