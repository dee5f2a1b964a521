#pragma once
#include <array>

#include "export/ArtPen.h"

namespace qg {

// What room 8's chest lock asks, kept once: the dials' nine symbols and the code the
// scroll shows.
struct Room8Clues {
  // Symbol sK of every dial (all show lock5's pictures) is SYMBOLS[K - 1].
  static constexpr std::array<ArtPen::Symbol, 9> SYMBOLS{
      ArtPen::Symbol::Circle,  ArtPen::Symbol::Triangle, ArtPen::Symbol::Square,
      ArtPen::Symbol::Diamond, ArtPen::Symbol::Star,     ArtPen::Symbol::Cross,
      ArtPen::Symbol::Plus,    ArtPen::Symbol::Heart,    ArtPen::Symbol::Moon};
  // The symbol number each dial must show, lock1 to lock5.
  static constexpr std::array<int, 5> CHEST_CODE{7, 4, 8, 9, 3};
  // The dials on screen, left to right, as indices of lockCollection.
  static constexpr std::array<int, 5> DIALS_LEFT_TO_RIGHT{4, 3, 2, 1, 0};
};

}  // namespace qg
