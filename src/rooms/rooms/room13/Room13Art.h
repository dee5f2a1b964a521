#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 13's pictures that carry meaning: the desk's grid that numbers the brick wall's
// buttons, the wall's buttons and their glow, the picture lock's panels (slices of one
// painting, upright only on their fourth face), and the final lock's symbols with the
// notebook that gives their code.
class Room13Art {
 public:
  static DocumentCatalog::Painters painters();

  // Symbol number `symbol` (1 is s1) of the final lock, filling its picture.
  static void endFace(rt::BitmapData& face, int symbol);
  // The size of the final lock's symbol picture s (1 to 6), as its dials show it.
  static std::pair<int, int> endFaceSize(int symbol);
  // The notebook draws the code's faces row by row, two a row, each from its cell's corner.
  static constexpr int notebookLeft = 200, notebookTop = 40, notebookPitchX = 220, notebookPitchY = 140;
  // The desk's grid: cell (row, column) of the brick wall's buttons, its number the order.
  static constexpr int gridLeft = 766, gridTop = 130, gridCell = 58;
};

}  // namespace qg
