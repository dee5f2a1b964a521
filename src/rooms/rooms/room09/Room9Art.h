#pragma once
#include "export/DocumentCatalog.h"

namespace qg {

// Room 9's placeholder pictures that carry meaning: the lock's digits and the book that
// gives the code in them, the pipe elements with their openings, the taps and the glass.
struct Room9Art {
  static DocumentCatalog::Painters painters();

  static constexpr int ELEMENT_W = 80, ELEMENT_H = 64, DIAL_SIZE = 100;
  // The y of a lane inside an element.
  static constexpr int laneY(int lane) { return 12 + lane * 20; }
  // Where the book shows the code's digit `i` (lock1 first): a dial face's top-left.
  static constexpr int codeX(int i) { return 290 + i * 120; }
  static constexpr int CODE_Y = 300;
};

}  // namespace qg
