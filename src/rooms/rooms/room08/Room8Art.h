#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 8's placeholder pictures that carry meaning: the chest dials' nine symbols, the
// scroll that gives the code in them, and the loose bricks breaking blow by blow.
struct Room8Art {
  static DocumentCatalog::Painters painters();

  // Symbol number `k` (1 to 9) as a dial shows it, filling the picture.
  static void drawFace(rt::BitmapData& picture, int k);
  // The scroll's faces, left to right as the dials stand.
  static constexpr int FACE = 70;
  static constexpr int faceX(int place) { return 13 + place * 76; }
  static constexpr int FACE_Y = 150;
};

}  // namespace qg
