#pragma once
#include "runtime/BitmapData.h"
#include "runtime/TextField.h"
#include "runtime/sdl/PixelLayer.h"

namespace rt::sdl {

// Draws a text field (its lines, border and filters) into a picture at a pixel scale.
class TextPainter {
 public:
  struct Image {
    BitmapDataPtr pixels;  // null when there is nothing to draw
    double originX = 0;    // where the picture's corner sits, in the field's units
    double originY = 0;
    double scale = 1;  // picture pixels per field unit
  };
  static Image paint(const TextField& field, double scale);

 private:
  static void drawBorder(PixelLayer& layer, const TextField& field, double scale, int pad);
};

}  // namespace rt::sdl
