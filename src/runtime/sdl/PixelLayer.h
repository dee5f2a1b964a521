#pragma once
#include <vector>

#include "runtime/BitmapData.h"

namespace rt::sdl {

// A picture being composed in software: premultiplied RGBA floats in 0..1. Text and its
// effects are drawn here, then turned into a pixel buffer for the renderer.
class PixelLayer {
 public:
  PixelLayer(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }
  float* at(int x, int y) { return &_px[(size_t(y) * _width + x) * 4]; }
  const float* at(int x, int y) const { return &_px[(size_t(y) * _width + x) * 4]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  // Paints a straight colour (0..1 channels) over a pixel with a coverage.
  void paint(int x, int y, float r, float g, float b, float coverage);
  std::vector<float> alpha() const;
  // Straight-alpha 8-bit pixels.
  BitmapDataPtr toBitmap() const;

 private:
  int _width, _height;
  std::vector<float> _px;
};

}  // namespace rt::sdl
