#include "runtime/sdl/PixelLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace rt::sdl {

namespace {

// Buffers of layers gone, kept for the next ones: a new layer's pages would otherwise be
// mapped and faulted in afresh, which costs more than painting it.
std::vector<std::pair<std::unique_ptr<float[]>, size_t>>& spareBuffers() {
  static std::vector<std::pair<std::unique_ptr<float[]>, size_t>> spare;
  return spare;
}

}  // namespace

PixelLayer::PixelLayer(int width, int height) : _width(std::max(0, width)), _height(std::max(0, height)) {
  const size_t floats = size_t(_width) * _height * 4;
  auto& spare = spareBuffers();
  if (!spare.empty()) {
    std::tie(_px, _capacity) = std::move(spare.back());
    spare.pop_back();
  }
  if (_capacity < floats) {
    _px = std::make_unique_for_overwrite<float[]>(floats);
    _capacity = floats;
  }
  if (floats) std::memset(_px.get(), 0, floats * sizeof(float));  // 0.0f is all zero bits
}

PixelLayer::~PixelLayer() {
  auto& spare = spareBuffers();
  if (spare.size() < 4) spare.emplace_back(std::move(_px), _capacity);
}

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

namespace {

// std::lround of a value in 0..255, without its call: truncating the value plus a half
// rounds as lround does for every float of this range but the one just under a half,
// whose sum rounds up to 1.
uint8_t roundedByte(float value) {
  return value < 0.5f ? 0 : uint8_t(int(value + 0.5f));
}

}  // namespace

PixelLayer::Area PixelLayer::coveredArea(int margin) const {
  int left = _width, top = _height, right = -1, bottom = -1;
  for (int y = 0; y < _height; ++y) {
    const float* row = &_px[size_t(y) * _width * 4];
    for (int x = 0; x < _width; ++x)
      if (row[x * 4 + 3] > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
      }
  }
  if (right < 0) return {0, 0, 0, 0};
  left = std::max(0, left - margin);
  top = std::max(0, top - margin);
  right = std::min(_width - 1, right + margin);
  bottom = std::min(_height - 1, bottom + margin);
  return {left, top, right - left + 1, bottom - top + 1};
}

BitmapDataPtr PixelLayer::toBitmap() const {
  return toBitmap({0, 0, _width, _height});
}

BitmapDataPtr PixelLayer::toBitmap(const Area& area, std::optional<uint32_t> onlyColour) const {
  auto out = std::make_shared<BitmapData>(area.width, area.height, onlyColour ? *onlyColour & 0xFFFFFF : 0);
  uint8_t* d = out->data();
  for (int y = 0; y < area.height; ++y) {
    const float* row = at(area.x, area.y + y);
    uint8_t* to = d + size_t(y) * area.width * 4;
    for (int x = 0; x < area.width; ++x) {
      const float* p = row + x * 4;
      float a = std::clamp(p[3], 0.f, 1.f);
      if (a <= 0) continue;  // most of a text's pixels: left clear, as made
      for (int c = 0; c < 3; ++c) to[x * 4 + c] = roundedByte(std::clamp(p[c] / a, 0.f, 1.f) * 255);
      to[x * 4 + 3] = roundedByte(a * 255);
    }
  }
  out->touch();
  if (onlyColour) out->setClearColoured();
  return out;
}

}  // namespace rt::sdl
