/*
 * Checks the step lists of the rooms and the state Game keeps for the current one. A state entry
 * is 0 while untouched, 1 once its answer is revealed and -1 once the step is done.
 * Game::currentRoom picks the list and setCurAnsState resets the entries, after which direct calls
 * or trigger keys mark them. All of it is static, so each test opens the room it needs and the
 * fixture returns to room 1, which has no steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "escapes/Game.h"

using qg::Game;

namespace {

class GameStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { open(1); }
  void TearDown() override { open(1); }

  // The room number has to be set first, because setCurAnsState sizes the state by the current
  // room's list.
  static void open(int room) {
    Game::currentRoom = room;
    Game::setCurAnsState();
  }
  // The steps of the current room that are done.
  static std::vector<unsigned> done() {
    // Collects indexes in ascending order and skips revealed steps, whose entry is 1, not -1.
    std::vector<unsigned> steps;
    const auto& state = Game::getCurAnswerState();
    for (unsigned i = 0; i < state.size(); ++i)
      if (state[i] == -1) steps.push_back(i);
    return steps;
  }
};

TEST_F(GameStepsTest, EveryRoomHasItsCountOfShortInstructions) {
  // Index 0 is room 1, so room 2 has 11 steps and the last entry, 33, belongs to room 16, the
  // number the special rooms use.
  const std::vector<size_t> counts = {0, 11, 8, 16, 15, 20, 13, 12, 21, 16, 17, 16, 21, 21, 21, 33};
  const auto& lists = Game::answerAry();
  ASSERT_EQ(lists.size(), counts.size());
  size_t total = 0;
  for (size_t room = 0; room < counts.size(); ++room) {
    EXPECT_EQ(lists[room].size(), counts[room]) << "room " << room + 1;
    total += lists[room].size();
    for (const auto& text : lists[room]) {
      EXPECT_GE(text.size(), 5u) << text;
      EXPECT_LE(text.size(), 64u) << text;
    }
  }
  // A fixed total next to the per-room counts: a change to a list means updating both its count
  // and this sum.
  EXPECT_EQ(total, 261u);
}

TEST_F(GameStepsTest, StateFollowsTheCurrentRoom) {
  open(4);
  EXPECT_EQ(Game::getCurAnswerState(), std::vector<int>(16, 0));
  open(16);
  EXPECT_EQ(Game::getCurAnswerState().size(), 33u);
  open(1);
  EXPECT_TRUE(Game::getCurAnswerState().empty());
  // Numbers without a list get no steps rather than someone else's.
  for (int outside : {0, -3, 17, 665}) {
    open(outside);
    EXPECT_TRUE(Game::getCurAnswerState().empty()) << outside;
    // With an empty state, index 0 is already out of range, and the key belongs to room 2. Both
    // calls must simply do nothing.
    Game::passAnswer(0);
    Game::markByAdd("Room2Items_scope");
  }
}

TEST_F(GameStepsTest, DoneAndRevealedStayUntilTheNextReset) {
  open(2);
  Game::getAnswer(3);
  Game::passAnswer(3);  // revealed first: stays revealed
  Game::passAnswer(5);
  Game::getAnswer(5);  // done first: never revealed
  // Room 2 has steps 0 to 10, so 11 is the first index past the end. The next call uses an index
  // too large for a signed 32-bit int. Neither may change the state or grow it.
  Game::passAnswer(11);
  Game::getAnswer(4000000000u);
  // Whichever came first wins: step 3 was revealed and then passed, so it stays 1; step 5 was
  // passed and then revealed, so it stays -1.
  EXPECT_EQ(Game::getCurAnswerState(), (std::vector<int>{0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 0}));
  open(2);
  EXPECT_EQ(Game::getCurAnswerState(), std::vector<int>(11, 0));
}

// The three ways a step gets marked: an item added to the inventory, an item removed from it, or
// an object's show or hide message.
enum class Trigger { Add, Removal, Message };

// The steps are zero-based and must be listed in ascending order, because they are compared with
// done() as a whole vector.
struct Row {
  int room;
  Trigger trigger;
  std::string key;
  std::vector<unsigned> steps;
};

// Keys are looked up per trigger kind, so the same item can mark different steps:
// Room2Items_bowAndArrow marks 7 and 8 when added but 9 when removed.
void fire(const Row& row) {
  if (row.trigger == Trigger::Add) Game::markByAdd(row.key);
  if (row.trigger == Trigger::Removal) Game::markByRemoval(row.key);
  if (row.trigger == Trigger::Message) Game::markByMessage(row.key);
}

// A few rows of every room, including every row that marks two steps.
TEST_F(GameStepsTest, TriggersMarkTheirStepsOfTheCurrentRoom) {
  // The ending of a message matters as well: bottleTurned marks step 12 on show and 13 on hide.
  // Rows of room 16 use keys that begin with RoomSpecial1.
  const std::vector<Row> rows = {
      {2, Trigger::Add, "Room2Items_scope", {0}},
      {2, Trigger::Add, "Room2Items_arrow", {3, 4}},
      {2, Trigger::Add, "Room2Items_bowAndArrow", {7, 8}},
      {2, Trigger::Removal, "Room2Items_bowAndArrow", {9}},
      {2, Trigger::Message, "Room2Down.diamond.hide", {2}},
      {3, Trigger::Add, "Room3Items_letterOpened", {2}},
      {3, Trigger::Message, "Room3Clock.faceOpen.show", {4}},
      {4, Trigger::Removal, "Room4Items_key", {15}},
      {4, Trigger::Add, "Room4Items_windingKey", {12}},
      {5, Trigger::Message, "Room5Tomb.tombTopOpen.show", {12}},
      {5, Trigger::Removal, "Room5Items_circle", {11}},
      {6, Trigger::Message, "Room6TableRight.specialGlass.show", {11}},
      {6, Trigger::Removal, "Room6Items_key", {19}},
      {7, Trigger::Message, "Room7Main.exit.show", {11}},
      {7, Trigger::Removal, "Room7Items_lantern", {10}},
      {8, Trigger::Message, "Room8LeftWall.diamond.hide", {1}},
      {8, Trigger::Removal, "Room8Items_bricks", {10}},
      {9, Trigger::Removal, "Room9Items_bowlMagicZoom", {19}},
      {9, Trigger::Message, "Room9BirdCage.key.show", {11}},
      {10, Trigger::Removal, "Room10Items_twig", {4, 5}},
      {10, Trigger::Message, "Room10Bottle.bottleTurned.show", {12}},
      {10, Trigger::Message, "Room10Bottle.bottleTurned.hide", {13}},
      {11, Trigger::Add, "Room11Items_torchFire", {9, 10}},
      {11, Trigger::Removal, "Room11Items_crown", {16}},
      {12, Trigger::Removal, "Room12Items_pieces", {12}},
      {12, Trigger::Message, "Room12Angel.diamond2.hide", {6}},
      {13, Trigger::Removal, "Room13Items_meat", {3, 4}},
      {13, Trigger::Message, "Room13Main.openDoor.show", {20}},
      {14, Trigger::Message, "Room14End.ledderDown.show", {17, 19}},
      {14, Trigger::Removal, "Room14Items_scope", {5}},
      {15, Trigger::Message, "Room15Crystal.solved.show", {20}},
      {15, Trigger::Removal, "Room15Items_lock", {12}},
      {16, Trigger::Add, "RoomSpecial1Items_thread", {22, 23}},
      {16, Trigger::Removal, "RoomSpecial1Items_leatherCut", {29}},
      {16, Trigger::Message, "RoomSpecial1SwordPuzzle.reset.hide", {20}},
  };
  // Opening the room again for each row clears earlier marks, so the comparison also fails if a
  // key marks a step beyond those listed.
  for (const auto& row : rows) {
    open(row.room);
    fire(row);
    EXPECT_EQ(done(), row.steps) << row.key;
  }
}

TEST_F(GameStepsTest, UnknownKeysMarkNothing) {
  open(3);
  Game::markByAdd("Room3Items_nothing");
  // The same object's show message marks step 4 of this room; hide has no row.
  Game::markByMessage("Room3Clock.faceOpen.hide");
  Game::markByMessage("null.#marker.show");
  Game::markByRemoval("Room3Items_letter");  // the letter has an add row only
  // One check at the end is enough, since a mark left by an earlier call would still be there.
  EXPECT_TRUE(done().empty());
}

}  // namespace
