// The event bus: one dispatcher for everyone, events that keep their payload.
#include <gtest/gtest.h>

#include "billing/GameDispatcher.h"
#include "billing/GameEvent.h"

using namespace qg;

// The dispatcher is shared, so the listener, which holds references to this test's locals, must be
// removed before they go out of scope.
TEST(GameDispatcherTest, EverySenderAndListenerMeetOnOneDispatcher) {
  EXPECT_EQ(&GameDispatcher::dispatcher(), &GameDispatcher::dispatcher());
  int heard = 0;
  // Starts as true, so the false at the end proves that the listener saw an event without a value.
  bool hadValue = true;
  auto id = GameDispatcher::dispatcher().addEventListener(GameEvent::FLUSH_TIPS_NUM, [&](rt::Event& e) {
    ++heard;
    hadValue = static_cast<GameEvent&>(e).value.has_value();
  });
  GameEvent tips(GameEvent::FLUSH_TIPS_NUM);
  GameDispatcher::dispatcher().dispatchEvent(tips);
  GameEvent nobody(GameEvent::SHARE_SUCCESS);
  // With no listener for the type, dispatchEvent returns false.
  EXPECT_FALSE(GameDispatcher::dispatcher().dispatchEvent(nobody));
  GameDispatcher::dispatcher().removeEventListener(id);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(hadValue);
}

TEST(GameDispatcherTest, AnEventDispatchedAgainKeepsItsValue) {
  GameEvent first(GameEvent::GET_POINTS, 12, true, true);
  auto again = first.clone();
  EXPECT_EQ(again->type(), "get_points");
  // any_cast throws unless the copy still holds exactly an int.
  EXPECT_EQ(std::any_cast<int>(again->value), 12);
  EXPECT_TRUE(again->bubbles());
  EXPECT_TRUE(again->cancelable);
}
