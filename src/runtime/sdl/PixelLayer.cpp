#include "runtime/sdl/PixelLayer.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

PixelLayer::PixelLayer(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)), _px(size_t(_width) * _height * 4, 0.f) {}

void PixelLayer::paint(int x, int y, float r, float g, float b, float coverage) {
  if (!inside(x, y) || coverage <= 0) return;
  coverage = std::min(coverage, 1.f);
  float* p = at(x, y);
  float keep = 1 - coverage;
  p[0] = r * coverage + p[0] * keep;
  p[1] = g * coverage + p[1] * keep;
  p[2] = b * coverage + p[2] * keep;
  p[3] = coverage + p[3] * keep;
}

std::vector<float> PixelLayer::alpha() const {
  std::vector<float> a(size_t(_width) * _height);
  for (size_t i = 0; i < a.size(); ++i) a[i] = _px[i * 4 + 3];
  return a;
}

BitmapDataPtr PixelLayer::toBitmap() const {
  auto out = std::make_shared<BitmapData>(_width, _height);
  uint8_t* d = out->data();
  for (size_t i = 0; i < size_t(_width) * _height; ++i) {
    const float* p = &_px[i * 4];
    float a = std::clamp(p[3], 0.f, 1.f);
    if (a <= 0) continue;  // most of a text's pixels: left clear, as made
    for (int c = 0; c < 3; ++c) {
      float v = a > 0 ? p[c] / a : 0;
      d[i * 4 + c] = uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    }
    d[i * 4 + 3] = uint8_t(std::lround(a * 255));
  }
  out->touch();
  return out;
}

}  // namespace rt::sdl
