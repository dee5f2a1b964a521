/*
 * Builds up a picture in floating point, four floats a pixel, and converts it to bytes only at the
 * end. Colours are stored multiplied by their alpha, which keeps paint() a plain weighted sum;
 * toBitmap() divides the alpha out again. coveredArea() finds the part worth converting.
 */
#include "runtime/sdl/PixelLayer.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

PixelLayer::PixelLayer(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)), _px(size_t(_width) * _height * 4) {}

// Lays the colour over what is there: two coats of coverage 0.5 leave alpha 0.5 + 0.5 * 0.5 =
// 0.75.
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
  for (size_t i = 0; i < a.size(); ++i) a[i] = _px.data()[i * 4 + 3];
  return a;
}

PixelLayer::Area PixelLayer::coveredArea(int margin) const {
  int left = _width, top = _height, right = -1, bottom = -1;
  for (int y = 0; y < _height; ++y) {
    const float* row = at(0, y);
    for (int x = 0; x < _width; ++x)
      if (row[x * 4 + 3] > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        // Rows are visited top to bottom, so the latest covered row is the lowest.
        bottom = y;
      }
  }
  return grown(left, top, right, bottom, margin, _width, _height);
}

PixelLayer::Area PixelLayer::grown(int left, int top, int right, int bottom, int margin, int w, int h) {
  // A right edge still at -1 means no pixel was covered; the whole layer is returned then.
  if (right < 0) return {0, 0, w, h};
  left = std::max(0, left - margin);
  top = std::max(0, top - margin);
  right = std::min(w - 1, right + margin);
  bottom = std::min(h - 1, bottom + margin);
  // Edges are inclusive, hence the + 1: columns 3 to 5 with margin 1 become 2 to 6, a width of 5.
  return {left, top, right - left + 1, bottom - top + 1};
}

BitmapDataPtr PixelLayer::toBitmap(const Area& area) const {
  auto out = std::make_shared<BitmapData>(area.width, area.height);
  uint8_t* d = out->data();
  for (int y = 0; y < area.height; ++y) {
    const float* row = at(area.x, area.y + y);
    uint8_t* to = d + size_t(y) * area.width * 4;
    for (int x = 0; x < area.width; ++x) {
      const float* p = row + x * 4;
      float a = std::clamp(p[3], 0.f, 1.f);
      if (a <= 0) continue;  // most of a text's pixels: left clear, as made
      // Stored red 0.5 at alpha 0.5 is full red, 255.
      for (int c = 0; c < 3; ++c) to[x * 4 + c] = roundedByte(std::clamp(p[c] / a, 0.f, 1.f) * 255);
      to[x * 4 + 3] = roundedByte(a * 255);
    }
  }
  out->touch();
  return out;
}

}  // namespace rt::sdl
