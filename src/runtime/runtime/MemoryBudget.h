#pragma once
#include <chrono>
#include <cstddef>

namespace rt {

// What the game may hold in memory for its pictures, in one place.
struct MemoryBudget {
  // Decoded pixels of the art packages' pictures (BitmapData::deferred). The scene on
  // show and the scenes one step from it need a few tens of MB at most; beyond the
  // budget the pictures needed least recently are freed, to be decoded again when a
  // scene that shows them is about to show.
  static constexpr size_t DECODED_PIXEL_BYTES = size_t(64) << 20;
  // A decoded picture that no scene on show or one step away has needed for this long
  // is freed, within the budget or not.
  static constexpr std::chrono::milliseconds DECODED_KEPT_UNNEEDED{5000};
};

}  // namespace rt
