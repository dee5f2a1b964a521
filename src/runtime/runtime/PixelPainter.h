#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"

namespace rt {

// Draws legible placeholder pictures with no font files: solid fills, borders and
// text in a built-in 5x7 pixel font (ASCII 32..126; other characters show as '?').
class PixelPainter {
 public:
  // A w x h picture: fill, a 2-pixel darker border, and the label centred, scaled up
  // as far as it fits (wrapped between words onto several lines when needed). w or h
  // of 0 gives an empty bitmap.
  static BitmapDataPtr placeholder(int w, int h, uint32_t fillArgb, const std::string& label);
  // The same with the label kept to the rows bandTop .. bandTop + bandHeight, clear of
  // what is drawn over the rest of the picture.
  static BitmapDataPtr placeholder(int w, int h, uint32_t fillArgb, const std::string& label, int bandTop,
                                   int bandHeight);
  // A label's lines and scale in a width x height pixel area: the largest scale at
  // which it fits broken between words (at spaces and "camelCase" humps); cut anywhere
  // only when a word fits no line. No lines when nothing fits.
  struct LabelLayout {
    int scale = 0;
    std::vector<std::string> lines;
  };
  static LabelLayout layoutLabel(const std::string& label, int width, int height);
  static void drawText(BitmapData& target, int x, int y, const std::string& text, uint32_t argb,
                       int scale = 1);
  static int textWidth(const std::string& text, int scale = 1);  // 6 px a glyph at scale 1
  static int textHeight(int scale = 1) { return 7 * scale; }
  static void drawBorder(BitmapData& target, int thickness, uint32_t argb);
  static void fillCircle(BitmapData& target, double cx, double cy, double r, uint32_t argb);
  // A distinct, opaque, mid-bright colour for a name (stable across runs).
  static uint32_t colorForName(const std::string& name);
};

}  // namespace rt
