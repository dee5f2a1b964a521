#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 6's placeholder pictures that carry meaning: the glass lock's symbols and the
// opened potion, whose label gives the symbols the dials must show.
struct Room6Art {
  static DocumentCatalog::Painters painters();

  // Place `k` (1 to 8) of a dial as it shows, filling the picture.
  static void drawFace(rt::BitmapData& picture, int k);
  // The label's faces, left to right as the dials stand.
  static constexpr int FACE = 42;
  static constexpr int faceX(int place) { return 7 + place * 47; }
  static constexpr int FACE_Y = 120;
};

}  // namespace qg
