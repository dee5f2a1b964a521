#pragma once
#include "runtime/Geometry.h"

namespace rt::sdl {

// The stage shown as large as fits in the output, centred, with bars where the shapes
// differ; maps between output pixels and stage units.
class Letterbox {
 public:
  Letterbox(double stageWidth, double stageHeight, int outputWidth, int outputHeight);

  double scale() const { return _scale; }
  double offsetX() const { return _offsetX; }
  double offsetY() const { return _offsetY; }
  // Stage units to output pixels.
  Matrix view() const { return {_scale, 0, 0, _scale, _offsetX, _offsetY}; }
  Point toStage(double pixelX, double pixelY) const;
  bool insideStage(Point stagePoint) const;

 private:
  double _stageWidth, _stageHeight, _scale = 1, _offsetX = 0, _offsetY = 0;
};

}  // namespace rt::sdl
