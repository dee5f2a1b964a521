#pragma once
#include <array>
#include <vector>

#include "export/ArtPen.h"

namespace qg {

// Room 15's answers, kept once: the chest's four codes as the bell's paper lists them,
// each beside what it brings out.
struct Room15Clues {
  using Symbol = ArtPen::Symbol;
  // The ten symbols every dial of the chest steps through, c1 to c10.
  static constexpr std::array<Symbol, 10> chestSymbols = {
      Symbol::Circle, Symbol::Triangle, Symbol::Square, Symbol::Diamond, Symbol::Star,
      Symbol::Cross,  Symbol::Plus,     Symbol::Heart,  Symbol::Moon,    Symbol::Hexagon};
  // The codes as positions (0 is c1) of lock1, lock2, lock3, left to right: the dog, the
  // egg, the blue gem and the diamond, in that order.
  static std::vector<std::vector<int>> chestCodes() { return {{6, 8, 0}, {7, 0, 0}, {2, 7, 5}, {0, 7, 3}}; }
};

}  // namespace qg
