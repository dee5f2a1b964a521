/*
 * Steps a xorshift generator of four 32-bit words whose right shifts carry the sign bit. A seed
 * changes only x_, and both constructors step once before a number is asked for.
 */
#include "util/Xorshift.h"

#include <cmath>

namespace qg {

namespace {

// Arithmetic shift of the word read as a signed 32-bit value.
uint32_t shiftRightSigned(uint32_t word, int bits) {
  return static_cast<uint32_t>(static_cast<int32_t>(word) >> bits);
}

}  // namespace

Xorshift::Xorshift() {
  step();
}

Xorshift::Xorshift(double seed) {
  x_ ^= seedWord(seed);
  step();
}

uint32_t Xorshift::seedWord(double seed) {
  if (!std::isfinite(seed)) return 0;
  // Wraps the whole part into 32 bits: -1.5 becomes -1, then 4294967295.
  double whole = std::fmod(std::trunc(seed), 4294967296.0);
  if (whole < 0) whole += 4294967296.0;
  return static_cast<uint32_t>(whole);
}

void Xorshift::step() {
  uint32_t t = x_ ^ (x_ << 11);
  x_ = y_;
  y_ = z_;
  z_ = w_;
  w_ = w_ ^ shiftRightSigned(w_, 19) ^ t ^ shiftRightSigned(t, 8);
}

uint32_t Xorshift::generateInteger() {
  step();
  return lastInteger();
}

double Xorshift::generatePercent() {
  step();
  return lastPercent();
}

double Xorshift::lastPercent() const {
  // Four decimals, from 0 to 0.9999: a word of 12345 gives 0.2345.
  return static_cast<double>(w_ % 10000) / 10000.0;
}

}  // namespace qg
