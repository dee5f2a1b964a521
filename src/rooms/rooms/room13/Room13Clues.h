#pragma once
#include <array>
#include <vector>

#include "export/ArtPen.h"

namespace qg {

// Room 13's answers, kept once: the brick wall's button order as the desk's grid numbers
// it, and the final lock's code as the notebook draws it.
struct Room13Clues {
  using Symbol = ArtPen::Symbol;
  // The brick wall's buttons in the order to press them, as positions 0 to 8 of
  // s1 s2 s3 / s4 s5 s6 / s7 s8 s9.
  static std::vector<int> brickOrder() { return {1, 0, 2, 4, 5, 7, 6, 3, 8}; }
  // The final lock's six symbols, s1 to s6.
  static constexpr std::array<Symbol, 6> endSymbols = {Symbol::Circle, Symbol::Triangle, Symbol::Square,
                                                       Symbol::Star,   Symbol::Moon,     Symbol::Heart};
  // The dials as they stand, row by row, left to right, and the symbol number (1 is s1)
  // each must show.
  static constexpr std::array<int, 6> endDials = {1, 2, 4, 3, 5, 6};
  static constexpr std::array<int, 6> endCode = {1, 6, 3, 2, 4, 5};
};

}  // namespace qg
