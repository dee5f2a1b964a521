#pragma once
#include "runtime/Tweens.h"

namespace qg {

// The pose a scene takes: position, uniform scale, opacity.
struct ZoomRecord {
  double centerX = 0;  // the scene's x, despite the name
  double centerY = 0;
  double scale = 1;
  double alpha = 1;

  rt::TweenProps displayProperties() const;
  // Brings (centerX, centerY) of the scene to the middle of the view at `scale`,
  // clamped so the enlarged scene still covers the view.
  static ZoomRecord makeCenteredRecord(double centerX, double centerY, double scale, int sceneWidth,
                                       int sceneHeight);
};

}  // namespace qg
