#pragma once
#include <array>

#include "export/ArtPen.h"

namespace qg {

// Room 11's answers, kept once: the statue lock's code, as the dark chamber's wall
// carves it, and the symbols its two rows of dials step through.
struct Room11Clues {
  using Symbol = ArtPen::Symbol;
  // The top row's eight symbols (lock1 to lock4 show them) and the bottom row's
  // (lock5 to lock8), s1 to s8.
  static constexpr std::array<Symbol, 8> topSymbols = {Symbol::Circle,  Symbol::Triangle, Symbol::Square,
                                                       Symbol::Diamond, Symbol::Star,     Symbol::Cross,
                                                       Symbol::Plus,    Symbol::Heart};
  static constexpr std::array<Symbol, 8> bottomSymbols = {Symbol::Moon,   Symbol::Hexagon,  Symbol::Star,
                                                          Symbol::Heart,  Symbol::Triangle, Symbol::Plus,
                                                          Symbol::Circle, Symbol::Square};
  // The code as the player sees it, left to right: the symbol number (1 is s1) of the
  // top row (lock1 to lock4) and of the bottom row (lock8, lock7, lock6, lock5).
  static constexpr std::array<int, 4> topCode = {8, 2, 3, 3};
  static constexpr std::array<int, 4> bottomCode = {6, 1, 5, 2};
};

}  // namespace qg
