/*
 * Feeds Assert values of many types and checks which count as false: those raise AssertionError
 * with the given message, the others pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"

using qg::Assert;
using qg::AssertionError;

TEST(Assert, FalsyConditionsRaiseTheMessage) {
  try {
    Assert(0, "Platform is not correct.");
    FAIL() << "no error";
  } catch (const AssertionError& error) {
    EXPECT_STREQ(error.what(), "Platform is not correct.");
  }
  EXPECT_THROW(Assert(false), AssertionError);
  // C++ itself converts NaN to true, so a plain cast to bool would let this through.
  EXPECT_THROW(Assert(std::nan("")), AssertionError);
  EXPECT_THROW(Assert(0.0), AssertionError);
  EXPECT_THROW(Assert(std::string()), AssertionError);
  // Judged by its text; as a bare pointer an empty literal would be true.
  EXPECT_THROW(Assert(""), AssertionError);
  EXPECT_THROW(Assert(static_cast<const char*>(nullptr)), AssertionError);
  EXPECT_THROW(Assert(std::shared_ptr<int>()), AssertionError);
  EXPECT_THROW(Assert(nullptr), AssertionError);
  EXPECT_THROW(Assert(std::vector<int>{}), AssertionError);
}

TEST(Assert, TruthyConditionsPass) {
  EXPECT_NO_THROW(Assert(1));
  EXPECT_NO_THROW(Assert(true));
  EXPECT_NO_THROW(Assert(-0.5));
  EXPECT_NO_THROW(Assert(std::string("x")));
  EXPECT_NO_THROW(Assert("x"));
  // The pointer counts here, not the zero it points to.
  EXPECT_NO_THROW(Assert(std::make_shared<int>(0)));
  EXPECT_NO_THROW(Assert(std::vector<int>{0}));
}
