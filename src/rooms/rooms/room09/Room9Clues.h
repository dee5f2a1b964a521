#pragma once
#include <array>

namespace qg {

// What room 9's puzzles ask, kept once: the cage lock's code (the book shows it) and
// the pipe elements' openings, which join from both taps into the glass only with every
// element in its own slot.
struct Room9Clues {
  // The digit each dial must show, lock1 (leftmost) to lock4; symbol sK reads K - 1.
  static constexpr std::array<int, 4> CAGE_CODE{1, 4, 3, 5};

  // A pipe element's openings: a side's lane (top, middle or bottom of the element)
  // where its pipe leaves on the left or right, and whether it opens up (to a tap) or
  // down (to the glass).
  static constexpr int NONE = -1, TOP = 0, MIDDLE = 1, BOTTOM = 2;
  struct Pipe {
    bool north;
    int west;
    int east;
    bool south;
  };
  // element1 to element5: water from the taps over the outer slots meets in the middle
  // and falls into the glass.
  static constexpr std::array<Pipe, 5> PIPES{{
      {true, NONE, BOTTOM, false},
      {false, BOTTOM, TOP, false},
      {false, TOP, MIDDLE, true},
      {false, MIDDLE, BOTTOM, false},
      {true, BOTTOM, NONE, false},
  }};
  // The slots under a tap and over the glass, as the cabinet is built.
  static constexpr std::array<bool, 5> TAP_OVER{true, false, false, false, true};
  static constexpr int GLASS_UNDER = 2;

  // Whether the elements, order[slot] standing in each slot, lead both taps into the glass.
  static constexpr bool joins(const std::array<int, 5>& order) {
    for (int slot = 0; slot < 5; ++slot) {
      const Pipe& pipe = PIPES[order[slot]];
      if (pipe.north != TAP_OVER[slot] || pipe.south != (slot == GLASS_UNDER)) return false;
      const int leftNeighbour = slot == 0 ? NONE : PIPES[order[slot - 1]].east;
      if (pipe.west != leftNeighbour) return false;
      if (slot == 4 && pipe.east != NONE) return false;
    }
    return true;
  }
};

}  // namespace qg
