#pragma once
#include <array>

namespace qg {

// What room 7's puzzles ask, kept once: the crane's lock checks the sequence and the
// scroll's picture shows it; the detonator's tiles are slices of one picture.
struct Room7Clues {
  // The crane's presses, as indices of handleCollection (handle1 is 0).
  static constexpr std::array<int, 6> HANDLE_SEQUENCE{1, 3, 2, 0, 2, 1};
  // The handles as they stand on screen, left to right, as indices of handleCollection.
  static constexpr std::array<int, 4> HANDLES_LEFT_TO_RIGHT{3, 2, 1, 0};
  // The detonator: tile k is the slice of column k mod 4, row k div 4.
  static constexpr int TILE_COLUMNS = 4, TILE_ROWS = 4, TILE_SIZE = 130;

  // Where handle `index` stands on screen, 0 leftmost.
  static constexpr int placeOf(int index) {
    for (int place = 0; place < int(HANDLES_LEFT_TO_RIGHT.size()); ++place)
      if (HANDLES_LEFT_TO_RIGHT[place] == index) return place;
    return -1;
  }
};

}  // namespace qg
