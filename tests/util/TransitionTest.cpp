/*
 * Checks the tween helpers against the runtime's simulated clock, so no test waits in real time.
 * Transition takes seconds and advance() takes milliseconds: a length of 1 ends after
 * advance(1000). Most tests start a tween on the fixture's sprite, move the clock, then compare
 * the property and the number of completions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Configuration.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"
#include "util/Duration.h"
#include "util/Transition.h"

using qg::Duration;
using qg::Transition;
using rt::TweenProp;

class TransitionTest : public RuntimeTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the sprite is created after the runtime has been reset.
    RuntimeTest::SetUp();
    qg::Configuration::resetToDefaults();
    Transition::enabled = true;
    object = rt::DisplayObject::create<rt::Sprite>();
  }
  void TearDown() override {
    // These switches are static and outlive the fixture; left changed, they would alter the
    // lengths later tests see.
    Transition::enabled = true;
    qg::Configuration::resetToDefaults();
    RuntimeTest::TearDown();
  }
  rt::DisplayObjectPtr object;
  int completions = 0;
  qg::Action countCompletion() {
    // Captures the fixture, so a callback must not run after the test has ended.
    return [this] { ++completions; };
  }
};

TEST_F(TransitionTest, DurationsFollowTheirClassSwitches) {
  struct Case {
    bool enabled, lowCost, expensive;
    double sceneZoom, itemPickup, spriteFade;
  };
  // Row two differs from the defaults only in the expensive switch, which turns sceneZoom from 0
  // to 1. Row three drops the low-cost one and loses itemPickup alone. The last row shows that
  // enabled overrules both.
  const Case cases[] = {
      {true, true, false, 0, 0.5, 0.5},  // defaults
      {true, true, true, 1, 0.5, 0.5},
      {true, false, true, 1, 0, 0.5},
      {false, true, true, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Transition::enabled = c.enabled;
    qg::Configuration::lowCostAnimation = c.lowCost;
    qg::Configuration::expensiveAnimation = c.expensive;
    EXPECT_DOUBLE_EQ(Duration::sceneZoom(), c.sceneZoom);
    EXPECT_DOUBLE_EQ(Duration::itemPickup(), c.itemPickup);
    EXPECT_DOUBLE_EQ(Duration::spriteFade(), c.spriteFade);
  }
  Transition::enabled = true;
  qg::Configuration::resetToDefaults();
  EXPECT_DOUBLE_EQ(Duration::sceneFade() + Duration::intro() + Duration::outro(), 0);
  EXPECT_DOUBLE_EQ(Duration::itemPickupBlink(), 0.4);
  EXPECT_DOUBLE_EQ(Duration::puzzleRotation(), 0.5);
  EXPECT_DOUBLE_EQ(Duration::memoryFlip(), 0.3);
}

TEST_F(TransitionTest, ZeroLengthToAppliesAndCompletesBeforeReturning) {
  Transition::to(object, 0, {{TweenProp::X, 40}, {TweenProp::Alpha, 0}}, countCompletion());
  EXPECT_EQ(object->x(), 40);
  EXPECT_EQ(object->alpha(), 0);
  EXPECT_TRUE(object->visible());  // tweens leave visibility to the game
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, ToEasesOutAndCompletesAtTheEnd) {
  Transition::to(object, 1, {{TweenProp::X, 100}}, countCompletion());
  runtime().advance(500);
  // Exponential ease-out, 1 - 2^(-10t): at t = 0.5 it is 1 - 1/32, so x is 96.875, nearly there at
  // half time.
  EXPECT_NEAR(object->x(), 100 * (1 - std::pow(2.0, -5)), 1e-9);
  EXPECT_EQ(completions, 0);
  runtime().advance(500);
  EXPECT_EQ(object->x(), 100);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, ANewTweenTakesOverWithoutTheOldCompletion) {
  Transition::to(object, 1, {{TweenProp::X, 100}}, countCompletion());
  runtime().advance(500);
  // Takes over the same property from 96.875. The first tween's callback is dropped, not called
  // early, so the count stays 0.
  Transition::to(object, 1, {{TweenProp::X, 0}});
  runtime().advance(1000);
  EXPECT_EQ(object->x(), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TransitionTest, StopJumpsToTheEndAndCompletes) {
  Transition::to(object, 1, {{TweenProp::Y, 30}}, countCompletion());
  Transition::stop(object);
  EXPECT_EQ(object->y(), 30);
  EXPECT_EQ(completions, 1);
  // Runs past the original end to show that the stopped tween doesn't complete a second time.
  runtime().advance(2000);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, ApplySetsAtOnceAndCancelsThoseProperties) {
  Transition::to(object, 1, {{TweenProp::X, 100}, {TweenProp::Y, 50}}, countCompletion());
  // Only X leaves the tween; Y runs on to 50 and the callback still comes once.
  Transition::apply(object, {{TweenProp::X, 7}});
  runtime().advance(1000);
  EXPECT_EQ(object->x(), 7);
  EXPECT_EQ(object->y(), 50);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, AMissingObjectDoesNothing) {
  rt::DisplayObjectPtr none;
  // Length 0 would complete at once on a real object; with none, even the callback is left out.
  Transition::to(none, 0, {{TweenProp::X, 1}}, countCompletion());
  Transition::stop(none);
  Transition::apply(none, {{TweenProp::X, 1}});
  Transition::blink(none, 0.4, {{TweenProp::Alpha, 1}}, 1, countCompletion());
  EXPECT_EQ(completions, 0);
}

TEST_F(TransitionTest, BlinkGoesThereAndBackThenCompletes) {
  object->setAlpha(0);
  // The 0.4 is the length of one leg: 1 at 400 ms, halfway back at 600 ms, done at 800 ms.
  Transition::blink(object, 0.4, {{TweenProp::Alpha, 1}}, 1, countCompletion());
  runtime().advance(400);
  EXPECT_DOUBLE_EQ(object->alpha(), 1);
  runtime().advance(200);
  EXPECT_DOUBLE_EQ(object->alpha(), 0.5);  // linear
  EXPECT_EQ(completions, 0);
  runtime().advance(200);
  EXPECT_DOUBLE_EQ(object->alpha(), 0);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, BlinkRepeatsLegs) {
  object->setAlpha(0);
  // Three rounds of two 100 ms legs take 600 ms, so at 500 ms the last way back is still to come.
  Transition::blink(object, 0.1, {{TweenProp::Alpha, 1}}, 3, countCompletion());
  runtime().advance(500);
  EXPECT_EQ(completions, 0);
  runtime().advance(100);
  EXPECT_EQ(completions, 1);
  EXPECT_DOUBLE_EQ(object->alpha(), 0);
}

TEST_F(TransitionTest, ZeroLengthBlinkCompletesAndChangesNothing) {
  object->setAlpha(0.25);
  Transition::blink(object, 0, {{TweenProp::Alpha, 1}}, 1, countCompletion());
  EXPECT_EQ(completions, 1);
  EXPECT_DOUBLE_EQ(object->alpha(), 0.25);
}

TEST_F(TransitionTest, DelayRunsAtOnceOrAfterItsTime) {
  Transition::delay(0, countCompletion());
  EXPECT_EQ(completions, 1);
  Transition::delay(-1, countCompletion());
  EXPECT_EQ(completions, 2);
  Transition::delay(0.3, countCompletion());
  // One millisecond short of the delay, to pin the moment at which it fires.
  runtime().advance(299);
  EXPECT_EQ(completions, 2);
  runtime().advance(1);
  EXPECT_EQ(completions, 3);
  // A delay without a callback must pass its end without trying to call it.
  Transition::delay(0.3, nullptr);
  runtime().advance(300);
}

TEST_F(TransitionTest, DelaySkipsTheCallbackWhenItsOwnerIsGone) {
  auto owner = rt::DisplayObject::create<rt::Sprite>();
  Transition::delay(0.3, countCompletion(), owner);
  auto kept = rt::DisplayObject::create<rt::Sprite>();
  Transition::delay(0.3, countCompletion(), kept);
  // The delay doesn't keep its owner alive: this drops the last reference, so only the callback
  // tied to kept runs.
  owner.reset();
  runtime().advance(300);
  EXPECT_EQ(completions, 1);

  // An empty owner counts as gone, unlike one left out, and this holds for a zero delay too.
  std::weak_ptr<rt::DisplayObject> gone;
  Transition::delay(0, countCompletion(), gone);
  EXPECT_EQ(completions, 1);
}

TEST_F(TransitionTest, TweenCompletionsNeverRunOnADestroyedObject) {
  Transition::to(object, 1, {{TweenProp::X, 100}}, countCompletion());
  // Lets go of the sprite while its tween is running; the whole length then passes without the
  // callback.
  object.reset();
  runtime().advance(1000);
  EXPECT_EQ(completions, 0);
}
