/*
 * Has a room speak lines chosen by a key prefix and checks the shown text, the messages heard and
 * the taps recorded for replay. A numbered run is a chain: completing one line delivers the next,
 * and the last line is followed by the caller's follow-up. The fixture loads a small language
 * first and then builds the room, collecting its messages in heard. The language store is shared,
 * so a test that resets it changes what the room finds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using qg::Language;

namespace {

// solo exists both alone and numbered, and gap lacks its third line; both irregularities are used
// by the prefix table.
constexpr const char* LINES =
    "two_1: One\n"
    "two_2: Two\n"
    "solo: Solo\n"
    "solo_1: Ignored\n"
    "gap_1: G1\n"
    "gap_2: G2\n"
    "gap_4: G4\n"
    "other: Other\n";

class DialogueTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Language::shared().addLanguage("English", LINES);
    Language::shared().setActiveLanguage("English");
    room = makeRoom();
    listen(*room);
    room->addEventListener(qg::Room::ROOM_CHANGED, [this](rt::Event&) { ++changes; });
  }

  // Speaks the prefix and taps through every waiting line; the shown lines in order.
  std::vector<std::string> speak(const std::string& prefix) {
    // The call returns an action, and the second pair of parentheses runs it. Passing false means
    // that the last line does not wait, which ends the loop below.
    room->actionActorDeliverLines(prefix, false)();
    std::vector<std::string> shown;
    for (;;) {
      shown.push_back(room->actor()->line());
      // Checked after the line is noted, so the final line, which needs no tap, is still part of
      // the result.
      if (!room->actor()->tapToContinue()) break;
      room->actor()->simulateClick();
    }
    return shown;
  }

  int count(const std::string& message) const { return int(std::count(heard.begin(), heard.end(), message)); }

  std::shared_ptr<qg::test::TestRoom> room;
  int changes = 0;
};

TEST_F(DialogueTest, PrefixSelectsItsLines) {
  struct Case {
    std::string prefix;
    std::vector<std::string> lines;
  };
  // For a missing prefix the error text itself is used as a key. That key is not found either, so
  // the shown line carries the error twice in different words.
  const std::vector<Case> cases = {
      {"two", {"One", "Two"}},  // numbered run; the first waits although the caller asked for no tap
      {"solo", {"Solo"}},       // a key of its own wins over numbered keys
      {"gap", {"G1", "G2"}},    // the run stops at the first missing number
      {"missing", {std::string(Language::ERROR_NO_LINE) + "[Error] Line not found: missing"}},
  };
  for (const auto& c : cases) EXPECT_EQ(speak(c.prefix), c.lines) << c.prefix;
}

// The tap on A raises the recorded tap, then B is shown, the follow-up runs, and B's
// completion is announced before A's.
TEST_F(DialogueTest, ChainAnnouncesInOrderAndRecordsOneTap) {
  room->actionActorDeliverLines("two", false, [this] { heard.push_back("followUp"); })();
  // Just the box has been announced: the first line waits although false was passed, because
  // another line follows it.
  EXPECT_EQ(heard, (std::vector<std::string>{"actor.show"}));
  EXPECT_EQ(room->actor()->line(), "One");
  EXPECT_TRUE(inputs(*room).empty());

  room->actor()->simulateClick();
  // The second line is delivered inside the completion of the first and needs no tap, so it
  // finishes there. Control then returns to the first line, whose announcement comes last.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"actor.show", "followUp", "actor.used.two_2", "actor.used.two_1"}));
  EXPECT_EQ(room->actor()->line(), "Two");
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{qg::Room::REPLAY_CODE_ACTOR}));
  EXPECT_EQ(changes, 1);
}

TEST_F(DialogueTest, TwoWaitingLinesAreTwoRecordedTapsInDeliveryOrder) {
  room->actionActorDeliverLines("solo")();
  room->actionActorDeliverLines("other")();
  EXPECT_EQ(room->actor()->line(), "Other");
  // One click completes both lines, but each raises its own clicked event, so two inputs are
  // recorded and the room reports two changes.
  room->actor()->simulateClick();
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{1, 1}));
  EXPECT_EQ(changes, 2);
  // Guards the index two from the end in the next line.
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[heard.size() - 2], "actor.used.solo");
  EXPECT_EQ(heard.back(), "actor.used.other");
}

TEST_F(DialogueTest, TapWithNoLineWaitingIsNotRecorded) {
  // No line has been delivered yet here, and the later click comes after a line that completed at
  // once. A recording thus holds no taps without effect.
  room->actor()->simulateClick();
  room->actionActorDeliverLines("solo", false)();
  room->actor()->simulateClick();
  EXPECT_TRUE(inputs(*room).empty());
  EXPECT_EQ(changes, 0);
}

TEST_F(DialogueTest, BoxIsAnnouncedOnlyForTheFirstLine) {
  room->actionActorDeliverLines("solo", false)();
  room->actionActorDeliverLines("other", false)();
  // The first line makes the box visible; the second finds it visible and stays quiet about it.
  EXPECT_EQ(count("actor.show"), 1);
  EXPECT_TRUE(room->actor()->visible());
}

TEST_F(DialogueTest, WithoutActiveLanguageEveryPrefixIsTheErrorLine) {
  // Drops the language that SetUp loaded. The prefix then resolves to the error key, yet the chain
  // still ends and the follow-up runs, so a missing language does not block the game.
  Language::resetShared();
  bool followed = false;
  room->actionActorDeliverLines("two", false, [&] { followed = true; })();
  EXPECT_EQ(room->actor()->line(), Language::ERROR_NOT_SET);
  EXPECT_TRUE(followed);
  EXPECT_EQ(heard.back(), "actor.used.[Error] Line not found: two");
}

TEST_F(DialogueTest, ActionOfADisposedRoomDoesNothing) {
  // The action is made before the room is disposed and run afterwards, as a stored action might
  // be. Another line is still waiting at that moment. Clearing heard leaves out whatever disposing
  // itself announced.
  auto action = room->actionActorDeliverLines("solo");
  room->actionActorDeliverLines("other")();
  room->dispose();
  heard.clear();
  action();
  EXPECT_TRUE(heard.empty());
}

TEST_F(DialogueTest, RoomWithoutBoxStillRunsTheFollowUp) {
  // The second argument leaves out the dialogue box. A tap is asked for below, but there is
  // nothing to tap, so the follow-up runs at once and no input is recorded.
  auto silent = makeRoom(true, false);
  bool followed = false;
  silent->actionActorDeliverLines("solo", true, [&] { followed = true; })();
  EXPECT_TRUE(followed);
  EXPECT_TRUE(inputs(*silent).empty());
}

}  // namespace
