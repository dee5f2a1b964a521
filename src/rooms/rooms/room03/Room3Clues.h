#pragma once
#include <array>
#include <vector>

#include "export/ArtPen.h"

namespace qg {

// Room 3's codes: the chest's symbols and code, drawn on the clock, and the order of the
// clock's circles, written in the letter. The locks, the clues and the pictures read them.
struct Room3Clues {
  using Symbol = ArtPen::Symbol;
  // What a1 .. a8 show, in the order a click turns a chest dial.
  static constexpr std::array<Symbol, 8> SYMBOLS = {Symbol::Circle,  Symbol::Triangle, Symbol::Square,
                                                    Symbol::Diamond, Symbol::Star,     Symbol::Cross,
                                                    Symbol::Plus,    Symbol::Hexagon};
  // The chest code: each dial's symbol number (a1 = 1), dial 1 (leftmost) to dial 5.
  static constexpr std::array<int, 5> CHEST_CODE = {7, 1, 2, 5, 8};
  // The clock's circles to press last, in order (circle1 = 1).
  static constexpr std::array<int, 4> CIRCLE_ORDER = {2, 4, 8, 6};

  static constexpr Symbol symbolOf(int number) { return SYMBOLS[size_t(number - 1)]; }
  // The circle order as indices into the clock's circle list.
  static std::vector<int> circleIndices() {
    std::vector<int> indices;
    for (int circle : CIRCLE_ORDER) indices.push_back(circle - 1);
    return indices;
  }
};

}  // namespace qg
