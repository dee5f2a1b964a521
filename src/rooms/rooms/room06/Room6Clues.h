#pragma once
#include <array>

#include "export/ArtPen.h"

namespace qg {

// What room 6's glass lock asks, kept once: the symbol of every place of a dial and the
// places the potion's label shows.
struct Room6Clues {
  // Place K of a dial (its symbol sK, K counted from the bottom) shows SYMBOLS[K - 1].
  static constexpr std::array<ArtPen::Symbol, 8> SYMBOLS{
      ArtPen::Symbol::Circle, ArtPen::Symbol::Triangle, ArtPen::Symbol::Square, ArtPen::Symbol::Diamond,
      ArtPen::Symbol::Star,   ArtPen::Symbol::Cross,    ArtPen::Symbol::Plus,   ArtPen::Symbol::Heart};
  // The place each dial must show, lock1 to lock3.
  static constexpr std::array<int, 3> GLASS_CODE{3, 2, 7};
  // The dials on screen, left to right, as indices of lockCollection.
  static constexpr std::array<int, 3> DIALS_LEFT_TO_RIGHT{2, 1, 0};
};

}  // namespace qg
