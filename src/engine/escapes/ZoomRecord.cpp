#include "escapes/ZoomRecord.h"

#include <algorithm>

namespace qg {

rt::TweenProps ZoomRecord::displayProperties() const {
  return {{rt::TweenProp::X, centerX},
          {rt::TweenProp::Y, centerY},
          {rt::TweenProp::ScaleX, scale},
          {rt::TweenProp::ScaleY, scale},
          {rt::TweenProp::Alpha, alpha}};
}

ZoomRecord ZoomRecord::makeCenteredRecord(double centerX, double centerY, double scale, int sceneWidth,
                                          int sceneHeight) {
  const double x = sceneWidth / 2.0 - centerX * scale;
  const double y = sceneHeight / 2.0 - centerY * scale;
  // The enlarged scene must still cover the whole view: no gap at either edge.
  const double minX = (1 - scale) * sceneWidth;
  const double minY = (1 - scale) * sceneHeight;
  return ZoomRecord{std::min(std::max(x, minX), 0.0), std::min(std::max(y, minY), 0.0), scale, 1};
}

}  // namespace qg
