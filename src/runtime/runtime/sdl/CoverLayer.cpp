/*
 * Turns the cover gathered by paint() into a picture of a single colour, cut to the area asked
 * for, which has to lie within the layer.
 */
#include "runtime/sdl/CoverLayer.h"

#include <algorithm>

namespace rt::sdl {

// A negative size makes an empty layer, and the cast keeps the product from overflowing an int.
CoverLayer::CoverLayer(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)), _cover(size_t(_width) * _height) {}

PixelLayer::Area CoverLayer::coveredArea(int margin) const {
  return PixelLayer::grown(_left, _top, _right, _bottom, margin, _width, _height);
}

BitmapDataPtr CoverLayer::toBitmap(const PixelLayer::Area& area, uint32_t colour) const {
  auto out = std::make_shared<BitmapData>(area.width, area.height, colour & 0xFFFFFF);
  uint8_t* d = out->data();
  for (int y = 0; y < area.height; ++y) {
    const float* row = _cover.data() + size_t(area.y + y) * _width + area.x;
    uint8_t* to = d + size_t(y) * area.width * 4;
    for (int x = 0; x < area.width; ++x)
      if (row[x] > 0) to[x * 4 + 3] = PixelLayer::roundedByte(std::min(row[x], 1.f) * 255);
  }
  out->touch();
  out->setClearColoured();
  return out;
}

}  // namespace rt::sdl
