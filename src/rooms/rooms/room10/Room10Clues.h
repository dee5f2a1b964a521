#pragma once
#include <array>
#include <cstdint>

#include "export/ArtPen.h"

namespace qg {

// What room 10's bottle asks, kept once, and the three pictures that share the clue: the
// solved cards give the order of the presses as the pairs' colours, the book's pages
// give each colour's symbol, and each button carries its symbol.
struct Room10Clues {
  // The presses, as indices of buttonCollection (button1 is 0).
  static constexpr std::array<int, 4> NEEDLE_SEQUENCE{1, 3, 2, 0};
  // Pair k (tileXk with tileYk), page k and button k share COLOURS[k - 1] and SYMBOLS[k - 1].
  static constexpr std::array<uint32_t, 4> COLOURS{ArtPen::RED, ArtPen::GREEN, ArtPen::BLUE, ArtPen::GOLD};
  static constexpr std::array<ArtPen::Symbol, 4> SYMBOLS{ArtPen::Symbol::Heart, ArtPen::Symbol::Star,
                                                         ArtPen::Symbol::Moon, ArtPen::Symbol::Triangle};
  // The matchbox: tile k is the slice of column k mod 3, row k div 3 of one label.
  static constexpr int TILE_COLUMNS = 3, TILE_W = 160, TILE_H = 164, ROW_STEP = 165;
};

}  // namespace qg
