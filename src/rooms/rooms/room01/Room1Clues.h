#pragma once
#include <array>

namespace qg {

// The chest's code, which the house window shows and the companion reads out: the digit
// each dial must show (dial k's picture s<n> shows the digit n), dial 1 on the left.
struct Room1Clues {
  static constexpr std::array<int, 4> CODE = {6, 4, 5, 4};
  static constexpr int DIGITS = 10;  // s1 .. s10
};

}  // namespace qg
