#pragma once
#include <memory>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/sdl/FloatScratch.h"

namespace rt::sdl {

// A picture being composed in software: premultiplied RGBA floats in 0..1. Text and its
// effects are drawn here, then turned into a pixel buffer for the renderer.
class PixelLayer {
 public:
  PixelLayer(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }
  float* at(int x, int y) { return _px.data() + (size_t(y) * _width + x) * 4; }
  const float* at(int x, int y) const { return _px.data() + (size_t(y) * _width + x) * 4; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  // Paints a straight colour (0..1 channels) over a pixel with a coverage.
  void paint(int x, int y, float r, float g, float b, float coverage);
  std::vector<float> alpha() const;
  struct Area {
    int x, y, width, height;
  };
  // The smallest rectangle holding every pixel with any cover, grown by `margin` on each
  // side within the layer; the whole layer when nothing is covered.
  Area coveredArea(int margin) const;
  // The area from the covered pixels' bounds grown within w x h (right < 0: none, the whole).
  static Area grown(int left, int top, int right, int bottom, int margin, int w, int h);
  // std::lround of a value in 0..255, without its call: truncating the value plus a half
  // rounds as lround does for every float of this range but the one just under a half,
  // whose sum rounds up to 1.
  static uint8_t roundedByte(float value) { return value < 0.5f ? 0 : uint8_t(int(value + 0.5f)); }
  // Straight-alpha 8-bit pixels of an area of the layer.
  BitmapDataPtr toBitmap(const Area& area) const;

 private:
  int _width, _height;
  FloatScratch _px;  // premultiplied RGBA, row-major
};

}  // namespace rt::sdl
