#pragma once

namespace qg {

class MathUtility {
 public:
  // The test against min comes first, so with min > max a value below min gives min.
  template <class T>
  static T clamp(T value, T min, T max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
};

}  // namespace qg
