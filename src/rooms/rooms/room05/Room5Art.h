#pragma once
#include <cstddef>
#include <utility>

#include "export/ArtPen.h"
#include "export/DocumentCatalog.h"

namespace qg {

// Room 5's pictures that carry meaning: the shields' symbols and, above each group, the
// layout that solves it; the circle's pointer and the marks of the buttons that turn it;
// and the lit key map with the order of the buttons.
struct Room5Art {
  static DocumentCatalog::Painters painters();
  // Where the statue base's plaque shows the symbol that belongs in a group's slot
  // (groups green, red, blue and slots from 0): its centre.
  static std::pair<double, double> plaqueSlot(size_t group, size_t slot);
  static constexpr double PLAQUE_SYMBOL = 36;
  // Where the lit key map shows step s (from 0) of the button order: a dial's centre.
  static std::pair<double, double> mapStep(size_t step);
  static constexpr double MAP_DIAL = 34;
  static constexpr uint32_t PLAQUE = 0xFFD8CFB8, STEEL = 0xFFB8C0C8, OLD_PAPER = 0xFFE8D8A8;
};

}  // namespace qg
