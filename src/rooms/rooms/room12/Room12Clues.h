#pragma once
#include <array>
#include <vector>

namespace qg {

// Room 12's answers, kept once: the piano's tune as the sheet writes it, and the candle
// ring as the bookshelf's open book draws it.
struct Room12Clues {
  // The keys of the tune, in order, as indices from the left (0 is the first key).
  static std::vector<int> tune() { return {5, 2, 1, 4, 7, 3}; }
  static constexpr int keys = 8;
  // Which candles burn once the ring opens: the inner ring (lock1 to lock8) and the outer
  // one (lock9 to lock16), each clockwise from the upper left.
  static constexpr std::array<bool, 8> innerLit = {true, true, true, true, true, true, true, true};
  static constexpr std::array<bool, 8> outerLit = {false, true, false, true, false, true, false, true};
};

}  // namespace qg
