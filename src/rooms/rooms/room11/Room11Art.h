#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 11's pictures that carry meaning: the statue lock's two sets of symbols, the
// dark chamber's wall that carves the code in them, and the column's picture in
// eighteen tiles that join only upright.
class Room11Art {
 public:
  static DocumentCatalog::Painters painters();

  // A symbol of the statue's top row (top true) or bottom row, number `symbol` (1 is s1);
  // the chamber's wall carves the code in the same faces, each row from its left end.
  static void statueFace(rt::BitmapData& face, bool top, int symbol);
  static constexpr int topFaceWidth = 95, topFaceHeight = 86, bottomFaceWidth = 101, bottomFaceHeight = 90;
  static constexpr int carvingLeft = 290, carvingTop = 290, carvingBottomTop = 390, carvingPitch = 105;
};

}  // namespace qg
