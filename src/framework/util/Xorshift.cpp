/*
 * Advances a four-word state by one step for each number drawn. The constructors take a step too,
 * so lastInteger and lastPercent have a mixed word to read before the first draw.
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
  _x ^= seedWord(seed);
  step();
}

uint32_t Xorshift::seedWord(double seed) {
  if (!std::isfinite(seed)) return 0;
  double whole = std::fmod(std::trunc(seed), 4294967296.0);
  // fmod keeps the sign: a seed of -1 is still -1 here and becomes 4294967295.
  if (whole < 0) whole += 4294967296.0;
  return static_cast<uint32_t>(whole);
}

void Xorshift::step() {
  uint32_t t = _x ^ (_x << 11);
  _x = _y;
  _y = _z;
  _z = _w;
  _w = _w ^ shiftRightSigned(_w, 19) ^ t ^ shiftRightSigned(t, 8);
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
  return static_cast<double>(_w % 10000) / 10000.0;
}

}  // namespace qg
