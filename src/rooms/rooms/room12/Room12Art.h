#pragma once
#include "export/DocumentCatalog.h"

namespace qg {

// Room 12's pictures that carry meaning: the sheet with the tune on the piano's own keys,
// the keys pressed and not, the candles lit and not, the book that draws the candle ring,
// and the window's glass pieces, slices of one pane.
class Room12Art {
 public:
  static DocumentCatalog::Painters painters();

  // Where the book draws each candle of the ring (0 to 7 inner, 8 to 15 outer, each
  // clockwise from the upper left), in the bookshelf's pixels.
  static constexpr double ringX = 760, ringY = 440, innerRadius = 70, outerRadius = 140;
  // The sheet's keys share its width but a margin each side; the tune's k-th key carries
  // the number k + 1.
  static constexpr double sheetKeysLeft = 16;
  static double sheetKeyWidth(int sheetWidth) { return (sheetWidth - 2 * sheetKeysLeft) / 8; }
};

}  // namespace qg
