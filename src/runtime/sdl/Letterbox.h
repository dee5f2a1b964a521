#pragma once
#include "runtime/Geometry.h"

namespace rt::sdl {

// The stage shown as large as fits in the output, centred, with bars where the shapes
// differ; maps between output pixels and stage units.
class Letterbox {
 public:
  Letterbox(double stageWidth, double stageHeight, int outputWidth, int outputHeight);

  double scale() const { return scale_; }
  double offsetX() const { return offsetX_; }
  double offsetY() const { return offsetY_; }
  // Stage units to output pixels.
  Matrix view() const { return {scale_, 0, 0, scale_, offsetX_, offsetY_}; }
  Point toStage(double pixelX, double pixelY) const;
  bool insideStage(Point stagePoint) const;

 private:
  double stageWidth_, stageHeight_, scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace rt::sdl
