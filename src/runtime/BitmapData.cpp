/*
 * Stores and clips pixels, converting between 0xAARRGGBB values and R, G, B, A bytes: 0xFF112233
 * is kept as 11, 22, 33, FF.
 */
#include "runtime/BitmapData.h"

#include <algorithm>

namespace rt {

// Negative sizes become 0. The buffer is sized from the clamped members, which works because they
// are declared before it.
BitmapData::BitmapData(int width, int height, uint32_t argb)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
  fillRect(0, 0, _width, _height, argb);
}

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
  const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
  return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
  p[0] = (argb >> 16) & 0xFF;
  p[1] = (argb >> 8) & 0xFF;
  p[2] = argb & 0xFF;
  p[3] = (argb >> 24) & 0xFF;
  touch();
}

// Clips to the buffer first: x -2 with w 5 fills columns 0 to 2. The version rises once a call,
// even if nothing was left to fill.
void BitmapData::fillRect(int x, int y, int w, int h, uint32_t argb) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(_width, x + w), y1 = std::min(_height, y + h);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) {
      uint8_t* p = &_pixels[(static_cast<size_t>(yy) * _width + xx) * 4];
      p[0] = (argb >> 16) & 0xFF;
      p[1] = (argb >> 8) & 0xFF;
      p[2] = argb & 0xFF;
      p[3] = (argb >> 24) & 0xFF;
    }
  touch();
}

}  // namespace rt
