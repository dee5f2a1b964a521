#pragma once
#include <cstddef>
#include <string>

#include "export/ArtPen.h"
#include "export/DocumentCatalog.h"

namespace qg {

// The tutorial's pictures that carry meaning: the chest dials' digits and the code in the
// opened house window.
struct Room1Art {
  static DocumentCatalog::Painters painters();
  // Where an opened window of that size shows dial d's digit (d from 0, left to right).
  static ArtPen::Box windowDigit(size_t dial, double width, double height);
  // What dial picture s<n> shows.
  static std::string digitOf(int n);
  static constexpr uint32_t PANE = 0xFFDCEAF2, WOOD = 0xFF6B4A2A;
};

}  // namespace qg
