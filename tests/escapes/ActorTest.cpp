/*
 * Drives the dialogue box through its two kinds of line: one completes during delivery, the other
 * waits for a tap on the background. tap() sends a mouse event while simulateClick() asks the box
 * directly, and both complete waiting lines. For a waiting line the clicked event comes first and
 * its completion second; the shared log keeps that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escapes/Actor.h"
#include "escapes/events/ActorEvent.h"
#include "support/RuntimeTest.h"

using qg::Actor;
using qg::ActorEvent;

namespace {

class ActorTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    actor = std::make_shared<Actor>();
    actor->addEventListener(ActorEvent::ACTOR_CLICKED, [this](rt::Event&) { log.push_back("clicked"); });
  }
  void tap() {
    // Sent straight to the background, so neither the position nor what lies on top matters.
    rt::MouseEvent up(rt::EventType::MOUSE_UP);
    actor->background()->dispatchEvent(up);
  }
  std::shared_ptr<Actor> actor;
  std::vector<std::string> log;
};

TEST_F(ActorTest, BoxIsNamedForTheSkinAndOnlyTheBackgroundTakesTaps) {
  EXPECT_EQ(actor->name(), "#actor");
  EXPECT_FALSE(actor->mouseEnabled());
  ASSERT_EQ(actor->numChildren(), 2);
  EXPECT_EQ(actor->getChildAt(0), actor->background());
  EXPECT_EQ(actor->getChildAt(1), actor->portrait());
  EXPECT_EQ(actor->background()->name(), "background");
  EXPECT_TRUE(actor->background()->mouseEnabled());
  // With its children shut out, a tap on the text or the continue sign still has the background as
  // its target.
  EXPECT_FALSE(actor->background()->mouseChildren());
  EXPECT_FALSE(actor->portrait()->mouseEnabled());
  EXPECT_EQ(actor->background()->getChildByName("dialogText"), actor->dialogText());
  EXPECT_EQ(actor->background()->getChildByName("dialogContinue"), actor->dialogContinue());
}

TEST_F(ActorTest, LineWithoutTapCompletesAtOnceAndTapsAfterwardsDoNothing) {
  // Hidden first, to show that delivering a line brings the box back.
  actor->setVisible(false);
  actor->deliverLine("Hello", false, [this] { log.push_back("done"); });
  EXPECT_TRUE(actor->visible());
  EXPECT_EQ(actor->line(), "Hello");
  EXPECT_FALSE(actor->tapToContinue());
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
  tap();
  actor->simulateClick();
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(ActorTest, WaitingLineCompletesOnTheTapOnly) {
  actor->deliverLine("Wait", true, [this] { log.push_back("done"); });
  EXPECT_TRUE(actor->tapToContinue());
  EXPECT_TRUE(log.empty());
  actor->simulateClick();
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "done"}));
  // The line is already complete, so a further click raises no event either and the log stays at
  // two entries.
  actor->simulateClick();
  EXPECT_EQ(log.size(), 2u);
}

// Two lines waiting at once share the next tap: both raise the event, and both
// complete in delivery order; a line delivered during the tap waits for the next one.
TEST_F(ActorTest, TwoWaitingLinesShareOneTap) {
  // The tap must work on the lines that were waiting when it began. Third is added while First
  // completes, so it becomes the shown line but is not completed by the same tap; otherwise
  // "third" would already be in the log.
  actor->deliverLine("First", true, [this] {
    log.push_back("first");
    actor->deliverLine("Third", true, [this] { log.push_back("third"); });
  });
  actor->deliverLine("Second", true, [this] { log.push_back("second"); });
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "first", "clicked", "second"}));
  EXPECT_EQ(actor->line(), "Third");
  tap();
  EXPECT_EQ(log.back(), "third");
}

}  // namespace
