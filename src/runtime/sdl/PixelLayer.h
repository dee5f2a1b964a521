#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "runtime/BitmapData.h"

namespace rt::sdl {

// A picture being composed in software: premultiplied RGBA floats in 0..1. Text and its
// effects are drawn here, then turned into a pixel buffer for the renderer.
class PixelLayer {
 public:
  PixelLayer(int width, int height);
  ~PixelLayer();
  PixelLayer(const PixelLayer&) = delete;
  PixelLayer& operator=(const PixelLayer&) = delete;

  int width() const { return _width; }
  int height() const { return _height; }
  float* at(int x, int y) { return &_px[(size_t(y) * _width + x) * 4]; }
  const float* at(int x, int y) const { return &_px[(size_t(y) * _width + x) * 4]; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

  // Paints a straight colour (0..1 channels) over a pixel with a coverage.
  void paint(int x, int y, float r, float g, float b, float coverage);
  std::vector<float> alpha() const;
  struct Area {
    int x, y, width, height;
  };
  // The smallest rectangle holding every pixel with any cover, grown by `margin` on each
  // side within the layer; empty when nothing is covered.
  Area coveredArea(int margin) const;
  // Straight-alpha 8-bit pixels, of the whole layer or of an area of it. Given the one
  // colour everything was painted in, clear pixels take it too (and the picture says so).
  BitmapDataPtr toBitmap() const;
  BitmapDataPtr toBitmap(const Area& area, std::optional<uint32_t> onlyColour = std::nullopt) const;

 private:
  int _width, _height;
  std::unique_ptr<float[]> _px;  // premultiplied RGBA, row-major (of a buffer that may be larger)
  size_t _capacity = 0;
};

}  // namespace rt::sdl
