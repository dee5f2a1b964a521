/*
 * Follows interactive objects as they are shown and hidden, with and without a fade, by moving the
 * runtime's clock and reading visibility, alpha and mouse state between steps. The enabled state
 * changes at once, while visibility and alpha may lag behind in a tween, and changes travel on to
 * linked followers. Further tests cover what dispose releases, when a text field reports a change
 * and how a quad redraws. Whether fades run at all hangs on the global Transition::enabled flag,
 * which the fixture sets before and after each test.
 */
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "export/objects/ExporterTextField.h"
#include "export/objects/InteractiveSprite.h"
#include "export/objects/Quad.h"
#include "runtime/Bitmap.h"
#include "support/RuntimeTest.h"
#include "util/Transition.h"

namespace {

using qg::InteractiveSprite;
using qg::SpritePtr;

class InteractiveSpriteTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    qg::Transition::enabled = true;
  }
  void TearDown() override {
    // The flag is static and one test below turns it off, so it is put back here even if that test
    // fails halfway.
    qg::Transition::enabled = true;
    RuntimeTest::TearDown();
  }
  // A clickable object in its start state.
  static SpritePtr object(bool enabled, double startAlpha = 1) {
    auto o = std::make_shared<InteractiveSprite>();
    o->setButtonMode(true);
    o->setStartAlpha(startAlpha);
    o->setEnabledStartState(enabled);
    return o;
  }
  // Links both ways, as a pair that must change together, which makes a cycle in the follower
  // lists.
  void link(const SpritePtr& a, const SpritePtr& b) {
    a->followersInternal().push_back(b);
    b->followersInternal().push_back(a);
  }
};

TEST_F(InteractiveSpriteTest, AnimatedShowFadesInAndTakesClicksAtOnce) {
  auto o = object(false, 0.8);
  o->changeEnabledState(true, true);
  EXPECT_TRUE(o->enabled());
  EXPECT_TRUE(o->mouseEnabled());
  EXPECT_TRUE(o->visible());
  // The fade starts from 0 and ends on the start alpha of 0.8, not on 1. After 100 + 450 ms it is
  // past its end.
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  runtime().advance(100);
  EXPECT_GT(o->alpha(), 0);
  EXPECT_LT(o->alpha(), 0.8);
  runtime().advance(450);
  EXPECT_DOUBLE_EQ(o->alpha(), 0.8);
  EXPECT_TRUE(o->visible());
}

TEST_F(InteractiveSpriteTest, AnimatedHideStopsClicksAtOnceAndHidesAtTheEnd) {
  auto o = object(true);
  o->setEnabled(false);
  EXPECT_FALSE(o->mouseEnabled());
  EXPECT_TRUE(o->visible()) << "visible while it fades";
  EXPECT_DOUBLE_EQ(o->alpha(), 1);
  // Together the two steps reach 501 ms, just either side of the 500 ms fade, so visible() must
  // flip between them.
  runtime().advance(499);
  EXPECT_TRUE(o->visible());
  runtime().advance(2);
  EXPECT_FALSE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
}

TEST_F(InteractiveSpriteTest, HidingDuringAFadeInEndsItFirstThenFadesOut) {
  auto o = object(false, 0.6);
  o->changeEnabledState(true, true);
  runtime().advance(100);
  o->changeEnabledState(false, true);
  EXPECT_DOUBLE_EQ(o->alpha(), 0.6) << "the fade-in jumped to its end";
  EXPECT_TRUE(o->visible());
  // The fade-in is gone, not running beside the fade-out; two tweens would fight over the same
  // alpha.
  EXPECT_EQ(runtime().tweens().running(), 1u);
  runtime().advance(600);
  EXPECT_FALSE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  runtime().advance(1000);
  EXPECT_FALSE(o->visible()) << "no stale completion shows it again";
}

TEST_F(InteractiveSpriteTest, AFadeEndsOnTheStateOfItsEndNotOfItsStart) {
  auto o = object(false);
  o->changeEnabledState(true, true);
  runtime().advance(100);
  // A change without animation in the middle of a fade takes effect at once, and what is left of
  // the fade-in must not bring the object back.
  o->changeEnabledState(false, false);
  EXPECT_FALSE(o->visible());
  runtime().advance(600);
  EXPECT_FALSE(o->visible());
}

TEST_F(InteractiveSpriteTest, WithAnimationsOffAnimatedChangesApplyAtOnce) {
  qg::Transition::enabled = false;
  auto o = object(true, 0.7);
  o->changeEnabledState(false, true);
  EXPECT_FALSE(o->visible());
  // An animated hide ends on alpha 0 even when fades are switched off. That differs from an
  // unanimated hide, which leaves the alpha at its start value.
  EXPECT_DOUBLE_EQ(o->alpha(), 0);
  o->changeEnabledState(true, true);
  EXPECT_TRUE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0.7);
  EXPECT_EQ(runtime().tweens().running(), 0u);
}

TEST_F(InteractiveSpriteTest, UnanimatedChangeKeepsTheStartAlpha) {
  auto o = object(true, 0.5);
  o->changeEnabledState(false, false);
  EXPECT_FALSE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0.5);
  o->changeEnabledState(true, false);
  EXPECT_TRUE(o->visible());
  EXPECT_DOUBLE_EQ(o->alpha(), 0.5);
}

TEST_F(InteractiveSpriteTest, ClicksFollowTheButtonFlag) {
  auto plain = object(false);
  plain->setButtonMode(false);
  plain->changeEnabledState(true, false);
  // Showing an object that is not a button leaves it deaf to the mouse.
  EXPECT_FALSE(plain->mouseEnabled());
  auto button = object(false);
  button->changeEnabledState(true, false);
  EXPECT_TRUE(button->mouseEnabled());
  button->changeEnabledState(false, false);
  EXPECT_FALSE(button->mouseEnabled());
}

TEST_F(InteractiveSpriteTest, SameValueChangesNothingButStillBringsFollowers) {
  auto o = object(true);
  // Sets visibility apart from the enabled state, so a needless reapplying of the same state would
  // show up as visible again.
  o->setVisible(false);  // only changeEnabledState of a real change may touch it
  auto follower = object(false);
  o->followersInternal().push_back(follower);
  o->changeEnabledState(true, false);
  EXPECT_FALSE(o->visible());
  EXPECT_TRUE(follower->enabled());
  EXPECT_TRUE(follower->visible());
}

TEST_F(InteractiveSpriteTest, LinkedObjectsChangeOnceEachWithoutLooping) {
  // Each link leads back as well, so a change returns to where it came from. Because a change to
  // the same value still brings followers, equal state alone would not end the round.
  auto a = object(true), b = object(true), c = object(true);
  link(a, b);
  link(b, c);
  a->setEnabled(false);
  EXPECT_FALSE(b->enabled());
  EXPECT_FALSE(c->enabled());
  EXPECT_EQ(runtime().tweens().running(), 3u) << "one fade each";
  runtime().advance(600);
  EXPECT_FALSE(a->visible());
  EXPECT_FALSE(b->visible());
  EXPECT_FALSE(c->visible());
  a->changeEnabledState(true, false);
  EXPECT_TRUE(c->visible()) << "unanimated changes travel unanimated";
  EXPECT_EQ(runtime().tweens().running(), 0u);
}

TEST_F(InteractiveSpriteTest, FollowerListIsCopiedInAndLiveOut) {
  auto o = object(true), first = object(true), second = object(true);
  qg::Sprites given{first};
  o->setFollowersInternal(given);
  given.push_back(second);
  // The object works from its own copy of the list, so adding to the given one afterwards leaves
  // second untouched.
  o->changeEnabledState(false, false);
  EXPECT_FALSE(first->enabled());
  EXPECT_TRUE(second->enabled()) << "a later change to the given list does not reach the object";
  // This list is the object's own, not a copy, so the addition counts from the next change on.
  o->followersInternal().push_back(second);
  // The object is disabled at this point; enabling it first makes the following call a real
  // change.
  o->changeEnabledState(true, false);
  o->changeEnabledState(false, false);
  EXPECT_FALSE(second->enabled());
}

TEST_F(InteractiveSpriteTest, FollowersDoNotKeepEachOtherAlive) {
  std::weak_ptr<InteractiveSprite> watch;
  {
    auto a = object(true), b = object(true);
    link(a, b);
    // The weak pointer does not keep the object alive. If the follower lists owned their entries,
    // a and b would hold each other and it would not expire when the block ends.
    watch = a;
  }
  EXPECT_TRUE(watch.expired());
}

TEST_F(InteractiveSpriteTest, RotationReadsBackAsWritten) {
  auto o = object(true);
  o->setRotation(450);
  // The angle is kept as given and not brought down to 90.
  EXPECT_DOUBLE_EQ(o->rotation(), 450);
}

TEST_F(InteractiveSpriteTest, DisposeReleasesOnlyItsOwnDirectPictures) {
  auto group = object(true);
  auto parent = std::make_shared<InteractiveSprite>();
  parent->addChild(group);
  auto packagePixels = std::make_shared<rt::BitmapData>(4, 4);
  auto picture = std::make_shared<rt::Bitmap>(packagePixels);
  group->addChild(picture);
  auto nested = object(true);
  auto nestedPicture = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(2, 2));
  nested->addChild(nestedPicture);
  group->addChild(nested);
  group->followersInternal().push_back(object(true));
  group->setEnabled(false);  // a fade that must not finish after dispose

  group->dispose();
  EXPECT_FALSE(picture->bitmapData());
  // Only the local variable still owns the pixels: the picture dropped its share without
  // destroying what others may use.
  EXPECT_EQ(packagePixels.use_count(), 1) << "the other owner keeps its pixels";
  EXPECT_TRUE(nestedPicture->bitmapData()) << "nested pictures are only removed with their container";
  EXPECT_EQ(group->numChildren(), 0);
  EXPECT_TRUE(group->followersInternal().empty());
  // Dispose empties the object but does not take it out of its parent; that is left to the caller.
  EXPECT_EQ(group->parent(), parent.get());
  // Runs well past the end of the fade begun before dispose, so a completion that survived would
  // hide the object here.
  runtime().advance(1000);
  EXPECT_TRUE(group->visible()) << "the cancelled fade does not hide it";
}

TEST(ExporterTextField, ChangeOnlyForADifferentText) {
  auto field = std::make_shared<qg::ExporterTextField>();
  int changes = 0;
  field->addEventListener(rt::EventType::CHANGE, [&changes](rt::Event&) { ++changes; });
  field->setText("");
  EXPECT_EQ(changes, 0);
  field->setText("mBack");
  // Repeating the same text raises no second CHANGE, so a listener that redraws is not set to work
  // for nothing.
  field->setText("mBack");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field->text(), "mBack");
}

TEST(Quad, DrawsAndRedrawsOneOpaqueRectangle) {
  qg::Quad quad(30, 20, 0x336699);
  ASSERT_EQ(quad.graphics().fills().size(), 1u);
  EXPECT_EQ(quad.graphics().fills()[0].color, 0x336699u);
  EXPECT_DOUBLE_EQ(quad.graphics().fills()[0].alpha, 1);
  // Takes x, y, width and height. The old rectangle must be cleared first, or there would be two
  // fills and the bounds would still take in the 30 by 20 one.
  quad.resize(5, 6, 7, 8);
  ASSERT_EQ(quad.graphics().fills().size(), 1u);
  auto r = quad.graphics().bounds();
  EXPECT_DOUBLE_EQ(r.x, 5);
  EXPECT_DOUBLE_EQ(r.y, 6);
  EXPECT_DOUBLE_EQ(r.width, 7);
  EXPECT_DOUBLE_EQ(r.height, 8);
}

}  // namespace
