// The timed notices: the free tip shows one picture and takes itself away at six
// seconds, owned by its timer; the advice shows its two pictures in turn and closes.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "newCapability/FreeTip.h"
#include "newCapability/GameAdvice.h"

using namespace qg;

namespace {

class Notices : public PopupFixture {
 protected:
  void TearDown() override {
    // This pointer is static and would carry over into the next test. The timers are cleared next
    // because they own the tips, and both happen before the base class resets the services.
    FreeTip::_init.reset();
    runtime().timers().clearAll();
    PopupFixture::TearDown();
  }
  // Runs the clock in turns of 100 ms, so timers come due in order and not in one leap. Times are
  // rounded up to whole turns: 250 would run 300 ms.
  void advance(double ms) {
    for (double t = 0; t < ms; t += 100) runtime().advance(100);
  }
};

TEST_F(Notices, AFreeTipShowsThePictureOfItsButtonAndIsGoneAtSixSeconds) {
  for (int index : {1, 0, 2}) {
    SCOPED_TRACE(index);
    // The returned shared pointer ends with this statement, so a tip that can still be locked
    // below is held by something else.
    std::weak_ptr<FreeTip> held = FreeTip::show(*this, index);  // nobody but its timer keeps it
    auto tip = held.lock();
    ASSERT_TRUE(tip);
    EXPECT_EQ(FreeTip::_init.lock(), tip);
    EXPECT_EQ(tip->screen()._game_font1->enabled(), index == 1);
    EXPECT_EQ(tip->screen()._game_font2->enabled(), index != 1);
    // Kept apart from the tip, so the view can still be asked for its stage once the tip is gone.
    // The test's own hold on the tip is then dropped, or it could never expire.
    const auto view = tip->_view;
    tip.reset();
    advance(5900);
    EXPECT_TRUE(view->stage()) << "still shown";
    advance(200);
    EXPECT_FALSE(view->stage());
    EXPECT_TRUE(held.expired()) << "let go with its timer";
    EXPECT_TRUE(FreeTip::_init.expired());
    EXPECT_EQ(layer->numChildren(), 0);
  }
}

// The first tip's time ends at 6000 ms and the second's at 9000. At 6100 the second is closed but
// still held by its timer, so the pointer is empty only because the first tip's timer cleared it.
TEST_F(Notices, AFreeTipTakenAwayEarlyOrOvertakenStillEndsItsOwnTimeSafely) {
  auto first = FreeTip::show(*this, 1);
  advance(3000);
  auto second = FreeTip::show(*this, 2);
  EXPECT_EQ(FreeTip::_init.lock(), second);
  second->closePopup();  // the shell took it away
  first.reset();
  second.reset();
  advance(3100);
  EXPECT_TRUE(FreeTip::_init.expired()) << "the first clears it at its own six seconds";
  advance(3000);  // the second's timer finds no view
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Notices, AFreeTipLetsClicksThroughToWhatLiesBeneath) {
  auto beneath = std::make_shared<rt::Sprite>();
  beneath->graphics().beginFill(0xFFFFFF);
  beneath->graphics().drawRect(0, 0, 1036, 720);
  // Index 0 puts the sprite below the popup layer, which SetUp added earlier.
  stage().addChildAt(beneath, 0);
  auto tip = FreeTip::show(*this, 1);
  EXPECT_EQ(stage().hitTest({20, 100}), beneath.get());
}

// The pictures change at 1000 ms and the advice closes at 2000. The checks at 900, 1100, 1900 and
// 2000 ms stand on either side of those moments.
TEST_F(Notices, TheAdviceShowsOnePictureASecondThenClosesAndSaysSoOnTheNextTurn) {
  int closed = 0;
  GameAdvice advice(*this, [&] { ++closed; });
  auto& s = advice.screen();
  auto showing = [&] { return std::pair{s.gameAdvice->enabled(), s.gameCode->enabled()}; };
  EXPECT_EQ(showing(), (std::pair{true, false}));
  advance(900);
  EXPECT_EQ(showing(), (std::pair{true, false}));
  advance(200);
  EXPECT_EQ(showing(), (std::pair{false, true}));
  EXPECT_TRUE(advice.isOpen());
  advance(800);
  EXPECT_TRUE(advice.isOpen());
  runtime().advance(100);
  EXPECT_FALSE(advice.isOpen());
  EXPECT_EQ(closed, 0);
  // A turn of 1 ms is enough, as the callback waits for the next turn and not for a further delay.
  runtime().advance(1);
  EXPECT_EQ(closed, 1);
  advance(3000);
  EXPECT_EQ(closed, 1);
}

// Closing at 500 ms, during the first picture, and destroying at 1500, during the second, must
// both end without the callback and leave no timer pending.
TEST_F(Notices, AnAdviceClosedEarlyStopsItsTimerAndNothingFollows) {
  int closed = 0;
  {
    GameAdvice advice(*this, [&] { ++closed; });
    advance(500);
    advice.closePopup();
    advance(3000);
    EXPECT_FALSE(advice.isOpen());
  }
  auto gone = std::make_unique<GameAdvice>(*this, [&] { ++closed; });
  advance(1500);
  gone.reset();
  advance(3000);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(runtime().timers().pending(), 0u);
}

}  // namespace
