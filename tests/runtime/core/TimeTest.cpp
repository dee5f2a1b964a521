/*
 * Moves the runtime's clock by hand and checks what runs in each step, and in which order.
 * Callbacks note their runs in local variables, and nothing is due until advance is called. Timer
 * delays and advance are in milliseconds, tween lengths in seconds.
 */
#include <string>
#include <vector>

#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

using namespace rt;

TEST_F(RuntimeTest, TimersRunInDueOrderAndZeroDelayWaitsForALaterTurn) {
  std::vector<std::string> ran;
  auto& timers = runtime().timers();
  timers.setTimeout(30, [&] { ran.push_back("30"); });
  timers.setTimeout(10, [&] { ran.push_back("10a"); });
  timers.setTimeout(10, [&] { ran.push_back("10b"); });
  TimerId cancelled = timers.setTimeout(5, [&] { ran.push_back("never"); });
  timers.clear(cancelled);
  timers.setTimeout(0, [&] {
    ran.push_back("zero");
    timers.setTimeout(0, [&] { ran.push_back("nested"); });
  });
  EXPECT_TRUE(ran.empty());  // nothing runs inside the call that set it
  runtime().advance(0);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
  // The nested timer was set during the previous turn, so it waited for this one despite its zero
  // delay. The rest follow by due time, and the two set for 10 keep the order in which they were
  // set.
  runtime().advance(40);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "nested", "10a", "10b", "30"}));
}

TEST_F(RuntimeTest, RepeatingTimerFiresEachPeriodUntilCleared) {
  int ticks = 0;
  TimerId id = runtime().timers().setInterval(100, [&] { ++ticks; });
  for (int i = 0; i < 5; ++i) runtime().advance(100);
  runtime().timers().clear(id);
  // Long enough for five more ticks if the cleared timer were still running.
  runtime().advance(500);
  EXPECT_EQ(ticks, 5);
}

TEST_F(RuntimeTest, FrameStepOrderIsTimersThenTweensThenFrameEvent) {
  auto node = DisplayObject::create<Sprite>();
  std::vector<std::string> order;
  runtime().timers().setTimeout(10, [&] { order.push_back("timer"); });
  // 0.01 seconds is 10 milliseconds, so the tween ends in the same step in which the timer is due.
  runtime().tweens().to(node, 0.01, {{TweenProp::X, 5}}, [&] { order.push_back("tween"); });
  node->addEventListener(EventType::ENTER_FRAME, [&](Event&) { order.push_back("frame"); });
  runtime().advance(10);
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "tween", "frame"}));
}

TEST_F(RuntimeTest, RandomSourceCanBeReplaced) {
  runtime().setRandom([] { return 0.25; });
  EXPECT_DOUBLE_EQ(runtime().random(), 0.25);
  Runtime::reset();
  double r = runtime().random();
  EXPECT_GE(r, 0.0);
  EXPECT_LT(r, 1.0);
}

TEST_F(RuntimeTest, ATweenStartedByATimerStartsAtTheTimersTime) {
  auto node = DisplayObject::create<Sprite>();
  runtime().timers().setTimeout(300, [&] {
    runtime().tweens().to(node, 0.5, {{TweenProp::X, 100}}, nullptr, {Ease::Linear});
  });
  runtime().advance(300);
  EXPECT_DOUBLE_EQ(node->x(), 0);  // not already a frame along
  // Linear easing makes the position follow the time: 250 of 500 milliseconds gives 50 of 100.
  runtime().advance(250);
  EXPECT_DOUBLE_EQ(node->x(), 50);
}
