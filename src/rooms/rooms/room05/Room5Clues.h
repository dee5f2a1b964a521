#pragma once
#include <array>
#include <vector>

#include "export/ArtPen.h"

namespace qg {

// Room 5's facts: which shield picture each shield shows and the symbol on each picture
// (so a group's solved layout can be drawn), and the order of the tomb's buttons, which
// the lit key map gives. The tomb's puzzle, the clues and the pictures read them.
struct Room5Clues {
  using Symbol = ArtPen::Symbol;
  // The symbol on the shield pictures greenShield1 .. greenShield3.
  static constexpr std::array<Symbol, 3> SHIELD_SYMBOLS = {Symbol::Star, Symbol::Moon, Symbol::Heart};
  // Per group (green, red, blue), the picture (1 to 3) each of its shields 1 .. 3 shows.
  static constexpr std::array<std::array<int, 3>, 3> SHIELD_PICTURES = {{{1, 2, 3}, {3, 1, 2}, {2, 1, 3}}};
  // The buttons to press last, in order (button1 = 1, above the circle; then clockwise).
  static constexpr std::array<int, 4> BUTTON_ORDER = {4, 2, 1, 3};

  // The angle a button turns the circle to, in degrees clockwise from up.
  static constexpr double angleOf(int button) { return (button - 1) * 90.0; }
  static std::vector<int> buttonIndices() {
    std::vector<int> indices;
    for (int button : BUTTON_ORDER) indices.push_back(button - 1);
    return indices;
  }
};

}  // namespace qg
