/*
 * Compares the integers and percentages that Xorshift draws from three starting points with fixed
 * lists, then checks how a seed is cut to 32 bits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "util/Xorshift.h"

namespace {

struct Vector {
  const char* name;
  // A factory, not a generator, because drawing changes the state and both sequences must begin at
  // the start.
  qg::Xorshift (*make)();
  uint32_t first;
  // A percentage is the integer's last four decimal digits over 10000: 392440020 gives 0.002,
  // 798384800 gives 0.48.
  double firstPercent;
  std::vector<uint32_t> integers;
  std::vector<double> percents;
};

const Vector vectors[] = {
    {"no seed",
     [] { return qg::Xorshift(); },
     392440020,
     0.002,
     {798384800, 1591163764, 323644182, 626967331, 1178674762},
     {0.48, 0.3764, 0.4182, 0.7331, 0.4762}},
    {"seed 0",
     [] { return qg::Xorshift(0); },
     392440020,
     0.002,
     {798384800, 1591163764, 323644182, 626967331, 1178674762},
     {0.48, 0.3764, 0.4182, 0.7331, 0.4762}},
    {"seed 1",
     [] { return qg::Xorshift(1); },
     392437981,
     0.7981,
     {798386857, 1591161725, 323642143, 622775139, 1178676811},
     {0.6857, 0.1725, 0.2143, 0.5139, 0.6811}},
};

}  // namespace

TEST(Xorshift, ProducesTheGameSequences) {
  for (const auto& v : vectors) {
    SCOPED_TRACE(v.name);
    qg::Xorshift integers = v.make();
    EXPECT_EQ(integers.lastInteger(), v.first);
    EXPECT_DOUBLE_EQ(integers.lastPercent(), v.firstPercent);
    for (uint32_t expected : v.integers) EXPECT_EQ(integers.generateInteger(), expected);
    qg::Xorshift percents = v.make();
    for (double expected : v.percents) EXPECT_DOUBLE_EQ(percents.generatePercent(), expected);
  }
}

TEST(Xorshift, TakesTheSeedsWholePartModulo32Bits) {
  EXPECT_EQ(qg::Xorshift(1.9).lastInteger(), qg::Xorshift(1).lastInteger());
  // 4294967297 is 2^32 + 1, so 1 remains; on the next line -1 wraps round to 4294967295.
  EXPECT_EQ(qg::Xorshift(4294967297.0).lastInteger(), qg::Xorshift(1).lastInteger());
  EXPECT_EQ(qg::Xorshift(-1).lastInteger(), qg::Xorshift(4294967295.0).lastInteger());
  EXPECT_NE(qg::Xorshift(12).lastInteger(), qg::Xorshift(13).lastInteger());
}
