#pragma once
#include <array>

#include "export/ArtPen.h"

namespace qg {

// Room 14's answers, kept once: the three locks' symbols and codes, as the right view's
// poster, the telescope and the desk under its dust show them.
struct Room14Clues {
  using Symbol = ArtPen::Symbol;
  static constexpr std::array<Symbol, 4> wallSymbols = {Symbol::Circle, Symbol::Triangle, Symbol::Square,
                                                        Symbol::Star};
  static constexpr std::array<Symbol, 4> gardenSymbols = {Symbol::Heart, Symbol::Moon, Symbol::Diamond,
                                                          Symbol::Plus};
  static constexpr std::array<Symbol, 5> chainSymbols = {Symbol::Hexagon, Symbol::Cross, Symbol::Star,
                                                         Symbol::Circle, Symbol::Triangle};
  // Each code as the player reads it, left to right, as symbol numbers (1 is s1): the
  // wall's dials lock8 to lock1, the garden's lock4 to lock1, the chain's lock1 to lock4.
  static constexpr std::array<int, 8> wallCode = {1, 4, 3, 3, 3, 3, 4, 1};
  static constexpr std::array<int, 4> gardenCode = {1, 4, 1, 2};
  static constexpr std::array<int, 4> chainCode = {1, 4, 1, 2};
};

}  // namespace qg
