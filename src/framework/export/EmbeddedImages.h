#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"

namespace qg {

// The pictures that ship inside the program (inventory strip, overlay buttons, level
// digits, text box pieces, back button, hint ring, dialogue box, portrait, finger),
// drawn in code by name from a small table.
class EmbeddedImages {
 public:
  enum class Style {
    Box,   // filled box with a border and its label
    Disc,  // a filled circle on transparent ground
    Mask,  // an alpha mask: white (red 255) ellipse on black (red 0)
    Ring,  // a circle with a clear middle
  };
  struct Image {
    std::string name;
    int width;
    int height;
    uint32_t colour;  // 0xAARRGGBB
    std::string label;
    Style style = Style::Box;
    // The rows the label keeps to, clear of the counters and badges drawn over the
    // picture (a height of -1: the whole picture).
    int labelTop = 0;
    int labelHeight = -1;
  };

  // A new picture each call. An unknown name gives a legible magenta 64 x 64
  // placeholder and is logged once.
  static rt::BitmapDataPtr get(const std::string& name);
  static bool has(const std::string& name);
  static const std::vector<Image>& table();

 private:
  static rt::BitmapDataPtr draw(const Image& image);
};

}  // namespace qg
