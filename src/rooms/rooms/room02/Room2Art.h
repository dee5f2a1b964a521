#pragma once
#include <cstddef>

#include "export/ArtPen.h"
#include "export/DocumentCatalog.h"

namespace qg {

// Room 2's pictures that carry meaning: the dials' symbols, the code in the window and
// the dials' turn order on the left statue.
struct Room2Art {
  static DocumentCatalog::Painters painters();
  // Where the window shows dial d's code symbol (d from 0, left to right).
  static ArtPen::Box windowPane(size_t dial);
  static constexpr uint32_t STONE = 0xFF9C968A, DARK_STONE = 0xFF5E5A52, GLASS = 0xFF9FC4D8;
};

}  // namespace qg
