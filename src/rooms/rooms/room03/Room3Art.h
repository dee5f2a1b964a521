#pragma once
#include <cstddef>
#include <utility>

#include "export/ArtPen.h"
#include "export/DocumentCatalog.h"

namespace qg {

// Room 3's pictures that carry meaning: the chest dials' symbols, the chest code on the
// clock's face, the clock's circles, and the letter's drawing of the order to press them.
struct Room3Art {
  static DocumentCatalog::Painters painters();
  // Where the clock's face shows chest dial d's code symbol (d from 0, left to right).
  static ArtPen::Box plateTile(size_t dial);
  // The centre of circle k (from 1) in the letter's drawing of the clock, on a letter
  // of that size (square).
  static std::pair<double, double> letterCircle(int circle, double letterSize);
  static constexpr double LETTER_RING = 20;
  static constexpr uint32_t BRASS = 0xFFC8A050, WOOD = 0xFF4A3020, FACE = 0xFFEDE3C8;
};

}  // namespace qg
