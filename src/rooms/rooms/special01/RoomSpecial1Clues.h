#pragma once
#include <array>
#include <vector>

#include "export/ArtPen.h"

namespace qg {

// The secret room's answers, kept once: the puzzles are set up from them and the
// pictures that give them away are drawn from them.
struct RoomSpecial1Clues {
  using Symbol = ArtPen::Symbol;
  // The ten symbols every dial of the burned door steps through, s1 to s10.
  static constexpr std::array<Symbol, 10> doorSymbols = {
      Symbol::Circle, Symbol::Triangle, Symbol::Square, Symbol::Diamond, Symbol::Star,
      Symbol::Cross,  Symbol::Plus,     Symbol::Heart,  Symbol::Moon,    Symbol::Hexagon};
  // The door's code: the symbol number (1 is s1) each dial shows, left to right.
  static constexpr std::array<int, 4> doorCode = {6, 2, 5, 6};

  // The lever lock: four buttons round the dials (top, right, bottom, left); each press
  // turns the chosen dial to point at its button and counts as button + lever state x 4
  // (state 0, lever up: the big dial; state 1, lever down: the small one).
  static constexpr int leverButtons = 4;
  static std::vector<int> leverCode() { return {2, 1, 6, 7, 4, 0}; }

  // The altar: the slots (1 to 6, two a row from the top) each button switches, in order.
  static std::vector<std::vector<int>> swordButtons() {
    return {{1, 2}, {2, 4, 1}, {3, 6, 5}, {4, 6, 2}, {5, 2}};
  }
};

}  // namespace qg
