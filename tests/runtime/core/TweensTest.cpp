/*
 * Checks how tweens move a node's properties, replace one another and report completion. Each test
 * starts tweens on a sprite, moves the clock with advance, in milliseconds, and reads the
 * properties back. Completions count their runs, because running twice or not at all is the usual
 * way for this to go wrong.
 */
#include <cmath>
#include <string>
#include <vector>

#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

using namespace rt;

class TweensTest : public RuntimeTest {
 protected:
  Tweens& tweens() { return runtime().tweens(); }
  SpriteNodePtr node = DisplayObject::create<Sprite>();
};

TEST_F(TweensTest, ExponentialEaseOutEndsExactlyAtTheTarget) {
  tweens().to(node, 1, {{TweenProp::X, 100}});
  runtime().advance(100);
  // A tenth of the way the default easing gives 1 - 2^(-10 * 0.1) = 0.5, so x is 50.
  EXPECT_NEAR(node->x(), 100 * (1 - std::pow(2.0, -1.0)), 1e-9);
  runtime().advance(900);
  // The curve alone would stop at 1 - 2^-10, about 99.9, so the last step has to set the target
  // itself.
  EXPECT_DOUBLE_EQ(node->x(), 100);
  EXPECT_EQ(tweens().running(), 0u);
}

TEST_F(TweensTest, ANewTweenTakesOverPropertiesWithoutTheOldCompletion) {
  int oldDone = 0, newDone = 0;
  tweens().to(node, 1, {{TweenProp::X, 100}, {TweenProp::Y, 50}}, [&] { ++oldDone; });
  tweens().to(node, 1, {{TweenProp::X, -100}}, [&] { ++newDone; });
  runtime().advance(1000);
  EXPECT_DOUBLE_EQ(node->x(), -100);
  EXPECT_DOUBLE_EQ(node->y(), 50);  // the old tween kept its other property
  EXPECT_EQ(oldDone, 1);
  EXPECT_EQ(newDone, 1);

  int droppedDone = 0;
  tweens().to(node, 1, {{TweenProp::Alpha, 0}}, [&] { ++droppedDone; });
  tweens().to(node, 1, {{TweenProp::Alpha, 1}});
  runtime().advance(1000);
  EXPECT_EQ(droppedDone, 0);  // left with no property, it was dropped
}

TEST_F(TweensTest, StopJumpsToTheEndAndCompletesOnceEvenWhenTheCompletionRestarts) {
  int done = 0;
  // The tween must be off the list before its completion runs, or the inner stop would complete it
  // again. The tween started here must also survive the outer stop.
  tweens().to(node, 1, {{TweenProp::Alpha, 0}}, [&] {
    ++done;
    tweens().stop(node.get());  // re-entrant stop finds nothing left
    tweens().to(node, 1, {{TweenProp::Alpha, 1}});
  });
  tweens().stop(node.get());
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(node->alpha(), 0);
  EXPECT_TRUE(tweens().isTweening(node.get()));
  runtime().advance(1000);
  EXPECT_EQ(done, 1);
  EXPECT_DOUBLE_EQ(node->alpha(), 1);
}

TEST_F(TweensTest, ZeroLengthAppliesAndCompletesBeforeReturning) {
  bool done = false;
  node->setVisible(true);
  tweens().to(node, 0, {{TweenProp::Alpha, 0}, {TweenProp::ScaleX, 3}}, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(node->alpha(), 0);
  EXPECT_DOUBLE_EQ(node->scaleX(), 3);
  EXPECT_TRUE(node->visible());  // tweens never touch visibility
}

TEST_F(TweensTest, ReflectedRepeatGoesThereAndBackThenCompletes) {
  node->setAlpha(0);
  bool done = false;
  // One repeat, reflected: 400 milliseconds out and 400 back, so completion comes at 800 and not
  // at the first arrival.
  tweens().to(node, 0.4, {{TweenProp::Alpha, 1}}, [&] { done = true; }, {Ease::Linear, 1, true});
  runtime().advance(200);
  EXPECT_NEAR(node->alpha(), 0.5, 1e-9);
  runtime().advance(200);
  EXPECT_NEAR(node->alpha(), 1, 1e-9);
  runtime().advance(200);
  EXPECT_NEAR(node->alpha(), 0.5, 1e-9);
  EXPECT_FALSE(done);
  runtime().advance(200);
  EXPECT_DOUBLE_EQ(node->alpha(), 0);
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, MissingTargetStartsNothingAndADroppedTargetIsForgotten) {
  bool done = false;
  EXPECT_EQ(tweens().to(nullptr, 1, {{TweenProp::X, 1}}, [&] { done = true; }), 0u);
  EXPECT_FALSE(done);
  auto temp = DisplayObject::create<Sprite>();
  tweens().to(temp, 1, {{TweenProp::X, 1}}, [&] { done = true; });
  // The tween does not keep its target alive; with the last reference gone it ends without its
  // completion.
  temp.reset();
  runtime().advance(2000);
  EXPECT_FALSE(done);
  EXPECT_EQ(tweens().running(), 0u);
}
