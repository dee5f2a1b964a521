/*
 * Checks that Utility::execute fits the given arguments to the callback's parameters, that shuffle
 * turns generator values into swaps on a copy, that openLink filters addresses and that clamp puts
 * the minimum first. Callbacks record into locals or into the file-level seen, and the
 * expectations read those records afterwards. The link tests give the runtime a headless desktop
 * and watch what reaches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RuntimeTest.h"
#include "util/MathUtility.h"
#include "util/Utility.h"
#include "util/Xorshift.h"

using qg::Utility;

namespace {

std::string seen;
// Has no captures, so it can be passed as a plain function pointer; seen is how its arguments get
// out.
void freeTwo(int a, const std::string& b) {
  seen = std::to_string(a) + "/" + b;
}

}  // namespace

TEST(UtilityExecute, PassesExactlyTheDeclaredArguments) {
  std::vector<std::string> calls;
  Utility::execute([&] { calls.push_back("none"); }, 1, 2, 3);
  Utility::execute([&](int a) { calls.push_back(std::to_string(a)); }, 1, 2, 3);
  // One argument for two parameters: b is filled with a default int, so the record is 7,0.
  Utility::execute([&](int a, int b) { calls.push_back(std::to_string(a) + "," + std::to_string(b)); }, 7);
  Utility::execute([&](int a, int b, int c) { calls.push_back(std::to_string(a + b + c)); }, 1, 2, 3, 4);
  Utility::execute([&](const std::string& s, const std::vector<int>& v, void* p) {
    calls.push_back("[" + s + "]" + std::to_string(v.size()) + (p ? "p" : "null"));
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"none", "1", "7,0", "6", "[]0null"}));
}

TEST(UtilityExecute, TakesFunctionPointersStdFunctionsAndMutableLambdas) {
  Utility::execute(&freeTwo, 4, std::string("x"), 9);
  EXPECT_EQ(seen, "4/x");
  Utility::execute(freeTwo, 5);
  EXPECT_EQ(seen, "5/");

  int count = 0;
  // The count lives inside the lambda. Getting 1 and then 2 shows that execute calls the caller's
  // object; a fresh copy per call would give 1 twice.
  auto counter = [count]() mutable { return ++count; };
  EXPECT_EQ(Utility::execute(counter), 1);
  EXPECT_EQ(Utility::execute(counter), 2);

  std::function<int(int, int)> add = [](int a, int b) { return a + b; };
  EXPECT_EQ(Utility::execute(add, 2, 3, 4), 5);
  EXPECT_EQ(Utility::execute(add, 2), 2);
}

TEST(UtilityExecute, MissingCallbacksAreNotCalled) {
  std::function<void(int)> empty;
  Utility::execute(empty, 1);
  std::function<bool()> emptyPredicate;
  EXPECT_FALSE(Utility::execute(emptyPredicate));
  void (*nullPointer)(int, const std::string&) = nullptr;
  Utility::execute(nullPointer, 1, std::string("a"));
}

TEST(UtilityExecute, MovesAnRvalueArgumentIntoAByValueParameter) {
  std::vector<int> big(3, 1);
  std::vector<int> received;
  Utility::execute([&](std::vector<int> v) { received = std::move(v); }, std::move(big));
  EXPECT_EQ(received.size(), 3u);
}

TEST(UtilityShuffle, CallsTheGeneratorOncePerPositionAndLeavesTheListAlone) {
  int calls = 0;
  auto counting = [&] {
    ++calls;
    return 0.5;
  };
  EXPECT_TRUE(Utility::shuffle(std::vector<int>{}, counting).empty());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Utility::shuffle(std::vector<int>{7}, counting), std::vector<int>{7});
  EXPECT_EQ(calls, 1);

  const std::vector<int> list{1, 2, 3, 4, 5};
  calls = 0;
  // With targets 2, 3, 3, 4, 4 the list goes 3 2 1 4 5, then 3 4 1 2 5, 3 4 2 1 5 and 3 4 2 5 1;
  // the last position swaps with itself.
  auto result = Utility::shuffle(list, counting);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
  // j = i + (5 - i) * 0.5, cut: 2, 3, 3, 4, 4.
  EXPECT_EQ(result, (std::vector<int>{3, 4, 2, 5, 1}));
}

TEST(UtilityShuffle, AGeneratorThatReturnsOneStaysInside) {
  auto one = [] { return 1.0; };
  EXPECT_EQ(Utility::shuffle(std::vector<int>{1, 2, 3}, one), (std::vector<int>{3, 1, 2}));
  // With 1.0 the sum 0 + 3 is one past the end, so it is held at 2; below, 1 + 2 * -0.5 gives 0
  // and is held at 1, its own position.
  EXPECT_EQ(Utility::shuffleTarget(0, 3, 1.0), 2u);
  EXPECT_EQ(Utility::shuffleTarget(2, 3, 0.0), 2u);
  EXPECT_EQ(Utility::shuffleTarget(1, 3, -0.5), 1u);
}

TEST(UtilityShuffle, IsFixedByAXorshiftSeed) {
  const std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
  qg::Xorshift a(5), b(5);
  auto first = Utility::shuffle(list, [&] { return a.generatePercent(); });
  auto second = Utility::shuffle(list, [&] { return b.generatePercent(); });
  EXPECT_EQ(first, second);
  EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), list.begin()));
}

class UtilityLinks : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto desktop = std::make_unique<rt::HeadlessDesktop>();
    // The runtime owns the desktop after the move, so the raw pointer is taken first.
    _desktop = desktop.get();
    runtime().setDesktop(std::move(desktop));
  }
  void TearDown() override {
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  rt::HeadlessDesktop* _desktop = nullptr;
};

TEST_F(UtilityLinks, OpensOnlyWebAndMailLinks) {
  Utility::openLink("");
  Utility::openLink("https://example.com/quelmgate");
  Utility::openLink("mailto:help@example.com");
  EXPECT_EQ(_desktop->openedUrls,
            (std::vector<std::string>{"https://example.com/quelmgate", "mailto:help@example.com"}));
  EXPECT_FALSE(rt::Log::contains("Error occurred! Utility::openLink"));
  Utility::openLink("file:///etc/passwd");
  EXPECT_EQ(_desktop->openedUrls.size(), 2u);
  EXPECT_TRUE(rt::Log::contains("Error occurred! Utility::openLink"));
}

TEST(MathUtility, ClampTestsMinFirst) {
  EXPECT_EQ(qg::MathUtility::clamp(5, 0, 3), 3);
  EXPECT_EQ(qg::MathUtility::clamp(-1, 0, 3), 0);
  // 2 is below the minimum 4 and comes back as 4, though the maximum is 0. Testing the maximum
  // first would give 0.
  EXPECT_EQ(qg::MathUtility::clamp(2, 4, 0), 4);
  EXPECT_DOUBLE_EQ(qg::MathUtility::clamp(0.5, 0.0, 1.0), 0.5);
}
