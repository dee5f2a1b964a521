#pragma once
#include <cstdint>

namespace qg {

// The seeded generator of puzzle start states. Saved input records and the
// walkthrough texts depend on this exact sequence: the first state word is
// 123556789 and both right shifts copy the sign bit, so it is not the textbook
// xorshift128. Do not "fix" it.
class Xorshift {
 public:
  Xorshift();
  // The seed's integer part, modulo 2^32, is mixed into the first state word.
  explicit Xorshift(double seed);

  uint32_t generateInteger();
  uint32_t lastInteger() const { return _w; }
  // (last result mod 10000) / 10000: 0 to 0.9999 in steps of 0.0001.
  double generatePercent();
  double lastPercent() const;

 private:
  void step();
  static uint32_t seedWord(double seed);

  uint32_t _x = 123556789, _y = 362436069, _z = 521288629, _w = 88675123;
};

}  // namespace qg
