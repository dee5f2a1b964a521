#pragma once
#include <algorithm>
#include <cstdint>

#include "runtime/BitmapData.h"
#include "runtime/sdl/FloatScratch.h"
#include "runtime/sdl/PixelLayer.h"

namespace rt::sdl {

// A picture of one colour being composed: only its cover (alpha in 0..1) is kept, a
// quarter of what a full layer moves about. A text with no border and no effects is
// painted here; its pixels come out as PixelLayer's would.
class CoverLayer {
 public:
  CoverLayer(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }

  // Paints with a coverage; the colour is the picture's one colour, given at the end.
  void paint(int x, int y, float, float, float, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0) return;
    coverage = std::min(coverage, 1.f);
    float& a = _cover.data()[size_t(y) * _width + x];
    a = coverage + a * (1 - coverage);
    _left = std::min(_left, x);
    _right = std::max(_right, x);
    _top = std::min(_top, y);
    _bottom = std::max(_bottom, y);
  }
  PixelLayer::Area coveredArea(int margin) const;
  // Straight-alpha 8-bit pixels of an area, every one of them (the clear ones too) in
  // `colour`; the picture says its clear pixels are coloured.
  BitmapDataPtr toBitmap(const PixelLayer::Area& area, uint32_t colour) const;

 private:
  int _width, _height;
  FloatScratch _cover;
  int _left = 1 << 30, _top = 1 << 30, _right = -1, _bottom = -1;  // the bounds of what was painted
};

}  // namespace rt::sdl
