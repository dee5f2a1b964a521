#pragma once

namespace qg {

// Where the fifteen diamonds sit on the door screen and on the tease, which show them
// at the same places: one row along the top, above the door.
struct DiamondPlaces {
  static constexpr double SIZE = 56;
  // The diamond with id k (0 to 14).
  static constexpr double x(int k) { return 56 + 62 * k; }
  static constexpr double y(int) { return 24; }
  // Shown diamonds are not quite opaque.
  static constexpr double ALPHA = 194.0 / 255;
};

}  // namespace qg
