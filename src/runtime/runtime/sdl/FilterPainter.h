#pragma once
#include <vector>

#include "runtime/DisplayTypes.h"
#include "runtime/sdl/PixelLayer.h"

namespace rt::sdl {

// Draws glow, drop shadow and gradient bevel onto a composed picture: blurred,
// offset copies of its alpha, tinted, behind (outer) or atop (inner) the picture.
class FilterPainter {
 public:
  // Applies one filter; distances and blurs are multiplied by scale (pixels per unit).
  static void apply(PixelLayer& layer, const Filter& filter, double scale);
  // Room a list of filters needs around the picture, in pixels.
  static int padding(const std::vector<Filter>& filters, double scale);

  // Box blur of an alpha plane, `passes` times (outside counts as 0).
  static std::vector<float> blur(const std::vector<float>& plane, int w, int h, double blurX, double blurY,
                                 int passes);

 private:
  struct Shade {
    float r, g, b, alpha;
    double blurX, blurY, strength;
    int quality;
    bool inner, knockout;
    int dx, dy;
  };
  static void shade(PixelLayer& layer, const Shade& s);
  static void bevel(PixelLayer& layer, const GradientBevelFilter& f, double scale);
};

}  // namespace rt::sdl
