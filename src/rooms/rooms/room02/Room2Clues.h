#pragma once
#include <array>

#include "export/ArtPen.h"

namespace qg {

// The statue's code and the symbols its dials turn through: the lock's correct marks,
// the clues in the window and on the left statue, and the dial pictures all read them.
struct Room2Clues {
  using Symbol = ArtPen::Symbol;
  // What c1 .. c6 show, in the order a click turns a dial.
  static constexpr std::array<Symbol, 6> SYMBOLS = {Symbol::Circle, Symbol::Triangle, Symbol::Square,
                                                    Symbol::Star,   Symbol::Heart,    Symbol::Moon};
  // The code: each dial's symbol number (c1 = 1), dial 1 (leftmost) to dial 5.
  static constexpr std::array<int, 5> CODE = {6, 5, 3, 4, 2};

  static constexpr Symbol symbolOf(int number) { return SYMBOLS[size_t(number - 1)]; }
};

}  // namespace qg
