// The secret room through real clicks: the indices its walk records, the lever lock's
// window and dials, the seeded starts, the refusals, the loans, the hub's torches and
// its sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "WalkSetup.h"
#include "Walker.h"
#include "escapes/Game.h"
#include "escapes/InputRecord.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "rooms/special01/LeverRotationSequence.h"
#include "rooms/special01/RoomSpecial1.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

using namespace qg;

namespace {

// A missing file fails the expectation and gives an empty script. The check is an EXPECT because
// an ASSERT can't be used in a function that returns a value.
std::string walkScript() {
  auto script = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/roomSpecial1.walk");
  EXPECT_TRUE(script);
  return script ? *script : "";
}

// The walk up to and including the first line that is `marker`.
std::string walkUntil(const std::string& marker) {
  // Both searches need the marker as a whole line, so "expect step 1 done" can't match inside a
  // longer line. The newline before it is part of the match, which rules out the script's first
  // line.
  std::string script = walkScript();
  auto at = script.find("\n" + marker + "\n");
  EXPECT_NE(at, std::string::npos) << marker;
  // The match starts at the newline before the marker, so the 2 covers that newline and the one
  // after it. With "a\nb\nc\n" and marker "b", at is 1 and the first 1 + 1 + 2 = 4 characters,
  // "a\nb\n", are kept.
  return script.substr(0, at + marker.size() + 2);
}

// Plays walk scripts against a fresh room and reads the outcome from its scenes, inventory, replay
// and printed messages. A walk must have run before room() or its dependents are used. A scene
// pointer taken before another walk still shows the earlier room, so tests fetch it again.
class RoomSpecial1Test : public ::testing::Test {
 protected:
  void SetUp() override { WalkSetup::prepare(QG_BINARY_DIR); }
  void TearDown() override {
    // The walker goes first, so the fixture no longer holds a room when finish() runs.
    walker.reset();
    WalkSetup::finish();
  }

  // Each walk plays a new room.
  Walker::Result walk(const std::string& script) {
    walker = std::make_unique<Walker>();
    // Messages belong to one walk; without the clear, heardOf() could find one from the walk
    // before.
    heard.clear();
    walker->out = [this](const std::string& line) {
      // Only lines indented by two spaces count as messages, and they are kept without the indent,
      // so tests can compare them with the bare message text.
      if (line.rfind("  ", 0) == 0) heard.push_back(line.substr(2));
    };
    auto result = walker->run(script);
    EXPECT_TRUE(result.ok) << result.reason;
    return result;
  }
  const std::shared_ptr<Room>& room() { return walker->room(); }
  std::string topScene() { return room()->sceneStack()->records().back().name; }
  std::vector<std::string> items() {
    std::vector<std::string> names;
    for (const auto& item : room()->inventory()->items()) names.push_back(item->name());
    return names;
  }
  bool holds(const std::string& name) {
    auto all = items();
    return std::find(all.begin(), all.end(), name) != all.end();
  }
  bool heardOf(const std::string& message) {
    return std::find(heard.begin(), heard.end(), message) != heard.end();
  }
  // The index is two below the scene code the tests compare with: the hub is scene 6 here and code
  // 8 in lastInput(). An index holding another type fails the expectation and returns null.
  template <class T>
  std::shared_ptr<T> scene(size_t index) {
    auto document = std::dynamic_pointer_cast<T>(room()->scenes()[index]);
    EXPECT_TRUE(document);
    return document;
  }
  // A real click at a point of a scene, in its canvas pixels.
  void clickAt(const DocumentPtr& document, double x, double y) {
    auto& stage = rt::Runtime::get().stage();
    // The stage takes the mouse in its own coordinates, so the point goes through the document's
    // transform first.
    rt::Point p = document->localToGlobal({x, y});
    stage.mouseDown(p.x, p.y);
    stage.mouseUp(p.x, p.y);
    // Forty steps of 50 ms give two seconds, in small turns, for whatever the click started to
    // play out before the test looks.
    for (int i = 0; i < 40; ++i) rt::Runtime::get().advance(50);
  }
  // Decodes the replay and gives the last input as scene code and object index. It is empty when
  // nothing was recorded or the last input was no click, which can't equal an expected pair.
  std::vector<uint8_t> lastInput() {
    auto inputs = InputRecord::readInputs(room()->replay());
    if (inputs.empty() || inputs.back().kind != InputRecord::Input::Kind::Click) return {};
    return {uint8_t(inputs.back().scene + 2), uint8_t(inputs.back().object)};
  }

  std::unique_ptr<Walker> walker;
  std::vector<std::string> heard;
};

}  // namespace

// The objects of the fifteen documents bind saved records: the walk's inputs name the
// scene codes and object indices of the course.
TEST_F(RoomSpecial1Test, TheWalkRecordsTheCoursesSceneCodesAndObjectIndices) {
  const std::string script = walkScript();
  walk(script);
  // Only clicks, item uses and "back" leave an input in the replay. The other lines of the script,
  // such as its expectations, are left out so that both lists line up by position.
  std::vector<std::string> commands;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("click ", 0) == 0 || line.rfind("item ", 0) == 0 || line == "back")
      commands.push_back(line);
  auto inputs = InputRecord::readInputs(room()->replay());
  // The lookup below uses a command's position as the input's position, so a difference in length
  // must stop the test here.
  ASSERT_EQ(inputs.size(), commands.size());
  struct Case {
    const char* command;
    int code, object;
  };
  // Each command is looked up by its first occurrence in the walk. The expected numbers are the
  // scene code, which is the recorded scene plus 2, and the object's index within that scene.
  for (const Case& c :
       {Case{"click RoomSpecial1Main.dig", 3, 12}, Case{"click RoomSpecial1DoorLock.lock1", 4, 37},
        Case{"click RoomSpecial1DoorSwap.swap_slice0", 5, 2}, Case{"click RoomSpecial1Final.exit", 6, 2},
        Case{"click RoomSpecial1GearsBridge.placeCogs", 7, 4}, Case{"click RoomSpecial1Hub.water", 8, 2},
        Case{"click RoomSpecial1Kite.tie1", 9, 19}, Case{"click RoomSpecial1RotationLock.button1", 11, 14},
        Case{"click RoomSpecial1RotationLock.button3", 11, 18},
        Case{"click RoomSpecial1Shield.rotator1", 12, 6},
        Case{"click RoomSpecial1SwordPuzzle.button2", 13, 10},
        Case{"click RoomSpecial1Treasure.door", 14, 12}, Case{"click RoomSpecial1Underwater.desk", 15, 6},
        Case{"click RoomSpecial1WallSide.stone1", 16, 1}, Case{"item cog", 2, 16},
        Case{"item kiteFixed", 2, 10}}) {
    auto at = std::find(commands.begin(), commands.end(), c.command);
    ASSERT_NE(at, commands.end()) << c.command;
    const auto& input = inputs[size_t(at - commands.begin())];
    EXPECT_EQ(input.scene + 2, c.code) << c.command;
    EXPECT_EQ(input.object, c.object) << c.command;
  }
  // The total guards the indices as a whole: an object added to or dropped from any document
  // changes it, even one the walk never touches.
  size_t objects = 0;
  for (const auto& document : room()->scenes()) objects += document->allObjects().size();
  EXPECT_EQ(objects, 261u);
  // Every step but the exit's is marked on the way.
  const auto& steps = Game::getCurAnswerState();
  // A marked step reads -1. The last of the 33 steps, the exit's, is still 0 at the end of the
  // walk.
  ASSERT_EQ(steps.size(), 33u);
  for (size_t k = 0; k < 32; ++k) EXPECT_EQ(steps[k], -1) << k;
  EXPECT_EQ(steps[32], 0);
}

// Pins the exact starting layout, since a change in how the random numbers are drawn, or in what
// order, would give players and saved replays another puzzle.
TEST_F(RoomSpecial1Test, TheSeededStartsOfTheShieldAndTheTiles) {
  walk("room 666\n");
  auto shield = scene<RoomSpecial1Shield>(10);
  std::vector<double> angles;
  for (const auto& stone : shield->rotatorCollection) angles.push_back(stone->rotation());
  EXPECT_EQ(angles, (std::vector<double>{90, 180, 270, 180, 90, 270}));
  auto swap = scene<RoomSpecial1DoorSwap>(3);
  // Listed by place: start[slot] is the index of the tile that lies in that slot, counted row by
  // row.
  const int start[16] = {4, 10, 12, 1, 8, 13, 2, 0, 15, 14, 6, 3, 11, 9, 7, 5};
  for (int slot = 0; slot < 16; ++slot) {
    const auto& tile = swap->swap_sliceCollection[size_t(start[slot])];
    // Slots are 125 apart and the first is at 62, four to a row. Slot 6 holds tile 2, in column 2
    // and row 1, so it stands at x = 62 + 250 = 312 and y = 62 + 125 = 187.
    EXPECT_EQ(tile->x(), 62 + 125 * (slot % 4)) << "slot " << slot;
    EXPECT_EQ(tile->y(), 62 + 125 * (slot / 4)) << "slot " << slot;
  }

  // This room is built without a walker, so the test has to dispose of it itself at the end.
  auto other = std::make_shared<RoomSpecial1>(nullptr, 102);
  auto otherShield = std::dynamic_pointer_cast<RoomSpecial1Shield>(other->scenes()[10]);
  std::vector<double> otherAngles;
  for (const auto& stone : otherShield->rotatorCollection) otherAngles.push_back(stone->rotation());
  EXPECT_NE(otherAngles, angles) << "another seed starts otherwise";
  other->dispose();
}

// The lever lock's window, read off its own state: the switch decides the dial and the
// value of every press.
TEST_F(RoomSpecial1Test, TheLeverChoosesTheDialAndTheValueOfEachPress) {
  RoomSpecial1RotationLock lock;
  // The dials and the levers are given in the same order, big then small, and the last list is the
  // code. A press is worth 4 times the switch state plus the button, so button 2 is 2 on the big
  // dial and 6 on the small one.
  LeverRotationSequence puzzle(lock.buttonCollection, {lock.rotatorBig, lock.rotatorSmall},
                               {lock.leverBig, lock.leverSmall}, {2, 1, 6, 7, 4, 0});
  // With neither lever in place the state is -1; the big lever makes it 0 and the small one 1.
  EXPECT_EQ(puzzle.switchState(), -1);
  EXPECT_FALSE(puzzle.press(1));
  // The press still enters the window, as 4 * -1 + 1 = -3, a value no entry of the code has.
  EXPECT_EQ(puzzle.lastIndicies(), (std::vector<int>{-3})) << "no lever: button2 turns nothing";
  EXPECT_EQ(lock.rotatorBig->rotation(), 0);
  EXPECT_EQ(lock.rotatorSmall->rotation(), 0);

  lock.leverBig->setEnabledStartState(true);
  puzzle.press(2);
  // A press starts a turn that takes time; after a second the dial rests at 90 degrees times the
  // button, here 2 * 90 = 180.
  rt::Runtime::get().advance(1000);
  EXPECT_EQ(lock.rotatorBig->rotation(), 180);
  // The levers are swapped by hand, the old one off before the new one goes on, so a single lever
  // is on at each press.
  lock.leverBig->setEnabledStartState(false);
  lock.leverSmall->setEnabledStartState(true);
  puzzle.press(2);
  rt::Runtime::get().advance(1000);
  EXPECT_EQ(lock.rotatorSmall->rotation(), 180);
  EXPECT_EQ(puzzle.lastIndicies(), (std::vector<int>{-3, 2, 6}));

  // 2, 1, 6, 7, 4 and then button1 on the small dial (4) is not the code; any six right
  // presses in a row are.
  lock.leverSmall->setEnabledStartState(false);
  lock.leverBig->setEnabledStartState(true);
  // On the big dial the buttons count as they are, so this gives 2 and 1. The next four, on the
  // small dial, give 6, 7, 4 and 4.
  for (int b : {2, 1}) EXPECT_FALSE(puzzle.press(b));
  lock.leverBig->setEnabledStartState(false);
  lock.leverSmall->setEnabledStartState(true);
  for (int b : {2, 3, 0, 0}) EXPECT_FALSE(puzzle.press(b));
  // Nine presses have been made by now and the window keeps the last six, so -3, 2 and 6 from the
  // start have dropped out.
  EXPECT_EQ(puzzle.lastIndicies(), (std::vector<int>{2, 1, 6, 7, 4, 4}));
  // The code is entered afresh with no reset between. The wrong try is pushed out one value at a
  // time until the window reads 2, 1, 6, 7, 4, 0.
  for (int b : {2, 1}) {
    lock.leverSmall->setEnabledStartState(false);
    lock.leverBig->setEnabledStartState(true);
    EXPECT_FALSE(puzzle.press(b));
  }
  lock.leverBig->setEnabledStartState(false);
  lock.leverSmall->setEnabledStartState(true);
  for (int b : {2, 3, 0}) EXPECT_FALSE(puzzle.press(b));
  // The last value is 0, which button 0 gives only on the big dial, so the lever has to change
  // once more before the sixth press.
  lock.leverSmall->setEnabledStartState(false);
  lock.leverBig->setEnabledStartState(true);
  EXPECT_TRUE(puzzle.press(0)) << "solved at the sixth press, before the dial stops";
  EXPECT_TRUE(puzzle.solved());
  EXPECT_FALSE(puzzle.press(0)) << "solved once";
}

// Follows a turn from 270 to 0 partway, since the resting angle alone can't tell which way the
// dial went.
TEST_F(RoomSpecial1Test, ADialTurnsBackThroughTheAnglesBetweenWithoutFoldingTheTurn) {
  RoomSpecial1RotationLock lock;
  LeverRotationSequence puzzle(lock.buttonCollection, {lock.rotatorBig, lock.rotatorSmall},
                               {lock.leverBig, lock.leverSmall}, {2, 1, 6, 7, 4, 0});
  lock.leverBig->setEnabledStartState(true);
  puzzle.press(3);
  rt::Runtime::get().advance(1000);
  // The way back is only worth checking from 270, so a wrong start ends the test.
  ASSERT_EQ(lock.rotatorBig->rotation(), 270);
  puzzle.press(0);
  // A tenth of a second catches the dial in motion. Going on through 360 would read above 270, and
  // a folded angle would read below 0.
  rt::Runtime::get().advance(100);
  EXPECT_GT(lock.rotatorBig->rotation(), 0) << "on its way back through 180 and 90, not on through 360";
  EXPECT_LT(lock.rotatorBig->rotation(), 270);
  rt::Runtime::get().advance(1000);
  EXPECT_EQ(lock.rotatorBig->rotation(), 0);
}

// The lock and the hub are two documents, each with its own lever sprites. The test checks that
// the hub's copies mirror the lock's without messages, and that a solved lock records nothing
// more.
TEST_F(RoomSpecial1Test, TheSolvedLeverLockTakesNoMoreClicksAndTheHubsLeverFollowsSilently) {
  walk(walkUntil("expect step 19 done"));
  auto lock = scene<RoomSpecial1RotationLock>(9);
  auto hub = scene<RoomSpecial1Hub>(6);
  EXPECT_TRUE(lock->leverBig->enabled());
  EXPECT_TRUE(hub->leverBig->enabled()) << "the hub shows the lever in its slot";
  EXPECT_FALSE(hub->leverSmall->enabled());
  EXPECT_FALSE(hub->leverBig->mouseEnabled()) << "the hub's lever never takes a click";
  for (const auto& message : heard)
    EXPECT_EQ(message.find("RoomSpecial1Hub.lever"), std::string::npos) << message;
  // Shows that lever messages do reach the list, so the absence of the hub's above means
  // something.
  EXPECT_TRUE(heardOf("RoomSpecial1RotationLock.leverSmall.show"));

  // A recorded click would make the replay longer, so an equal size shows that neither point was
  // taken.
  const auto before = room()->replay().size();
  clickAt(lock, 862, 369);  // the lever slot
  clickAt(lock, 518, 119);  // button1
  EXPECT_EQ(room()->replay().size(), before) << "nothing takes those clicks";
  EXPECT_TRUE(lock->leverBig->enabled());
}

TEST_F(RoomSpecial1Test, TheSwordStaysBehindTheRaisedShieldAndTheRefusalIsRecorded) {
  walk(walkUntil("expect step 5 done"));
  auto hub = scene<RoomSpecial1Hub>(6);
  clickAt(hub, 587, 170);  // the sword's rectangle above the shield's
  // Code 8 is the hub and 23 the object clicked. The click enters the replay although the sword
  // stays where it is and doesn't reach the inventory.
  EXPECT_EQ(lastInput(), (std::vector<uint8_t>{8, 23}));
  EXPECT_TRUE(hub->sword->enabled());
  EXPECT_FALSE(holds("sword"));
}

TEST_F(RoomSpecial1Test, TheCogGivesItsShapeAndComesBackUntilTheCogPairIsMade) {
  walk(walkUntil("expect step 10 done"));
  EXPECT_TRUE(holds("mold"));
  EXPECT_TRUE(holds("cog"));
  EXPECT_FALSE(holds("clay"));
  // This walk starts over in a new room and goes further, so the checks above and below look at
  // two separate rooms.
  walk(walkUntil("expect step 14 done"));
  EXPECT_TRUE(holds("cogs"));
  EXPECT_FALSE(holds("cog"));
  EXPECT_FALSE(holds("newCog"));
  EXPECT_FALSE(holds("chisel"));
}

// Opening the clue takes the note out of the inventory, and "back" returns it and uncovers the
// treasure scene beneath. The second walk repeats the way there, because each walk begins a new
// room.
TEST_F(RoomSpecial1Test, TheNoteIsLentToItsClueAndComesBackWhenTheClueCloses) {
  walk(walkUntil("expect step 16 done") + "item note\n");
  EXPECT_FALSE(holds("note"));
  EXPECT_EQ(topScene(), "RoomSpecial1RotationHint");
  walk(walkUntil("expect step 16 done") + "item note\nback\n");
  EXPECT_TRUE(holds("note"));
  EXPECT_EQ(topScene(), "RoomSpecial1Treasure");
}

TEST_F(RoomSpecial1Test, TheAltarOpensOnlyWhenEverySlotIsOn) {
  // The marker is itself a click, so the walk ends with the altar already open and the added lines
  // press its buttons.
  const std::string altar = walkUntil("click RoomSpecial1Treasure.altar");
  walk(altar +
       "click RoomSpecial1SwordPuzzle.button1\nclick RoomSpecial1SwordPuzzle.button2\n"
       "click RoomSpecial1SwordPuzzle.button3\n");
  auto sword = scene<RoomSpecial1SwordPuzzle>(11);
  std::vector<bool> on;
  for (const auto& slot : sword->slotACollection) on.push_back(slot->enabled());
  // Three different buttons leave the first two slots off. Four of six isn't enough, so the
  // sword's place stays closed and the reset stays available.
  EXPECT_EQ(on, (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_FALSE(sword->placeSword->enabled());
  EXPECT_TRUE(sword->reset->enabled());

  // Pressing button1 a second time turns on what was missing. The expectation at the end has the
  // walker itself check that step 20 is done.
  walk(altar +
       "click RoomSpecial1SwordPuzzle.button1\nclick RoomSpecial1SwordPuzzle.button2\n"
       "click RoomSpecial1SwordPuzzle.button3\nclick RoomSpecial1SwordPuzzle.button1\nexpect step 20 done\n");
  sword = scene<RoomSpecial1SwordPuzzle>(11);
  EXPECT_TRUE(sword->placeSword->enabled());
  for (const auto& button : sword->buttonCollection) EXPECT_FALSE(button->enabled());

  // The reset brings back the start, and the strip shared with the sword's place is the reset's.
  walk(altar + "click RoomSpecial1SwordPuzzle.button1\n");
  sword = scene<RoomSpecial1SwordPuzzle>(11);
  clickAt(sword, 660, 200);
  // Code 13 is the sword puzzle and object 2 its reset, so the shared strip goes to the reset
  // while the puzzle is unsolved.
  EXPECT_EQ(lastInput(), (std::vector<uint8_t>{13, 2}));
  // At the start the A slots are all off and the B slots all on, and one press followed by the
  // reset must lead back to exactly that.
  for (const auto& slot : sword->slotACollection) EXPECT_FALSE(slot->enabled());
  for (const auto& slot : sword->slotBCollection) EXPECT_TRUE(slot->enabled());
}

// Leaving the zoom early returns the frame to the inventory. Opening it again must show the
// leather still on it, with the ties ready to be clicked, so no work is lost.
TEST_F(RoomSpecial1Test, TheGliderFrameClosedEarlyComesBackAndKeepsItsCanvas) {
  walk(walkUntil("expect step 29 done") + "back\n");
  EXPECT_TRUE(holds("kiteFrame"));
  walk(walkUntil("expect step 29 done") + "back\nitem kiteFrame\n");
  auto kite = scene<RoomSpecial1Kite>(7);
  EXPECT_TRUE(kite->leather->enabled());
  EXPECT_FALSE(kite->frame->enabled());
  for (const auto& tie : kite->tieCollection) EXPECT_TRUE(tie->enabled());
}

TEST_F(RoomSpecial1Test, TheMendedGliderClosesTheZoomAndTheExitWantsIt) {
  walk(walkUntil("expect step 31 done"));
  // The whole list is compared in order, so a leftover item from an earlier step would fail here
  // too.
  EXPECT_EQ(items(), (std::vector<std::string>{"note", "kiteFixed"}));
  EXPECT_EQ(topScene(), "RoomSpecial1Final");

  // Refused with nothing selected and with another item: recorded, and the room stays.
  walk(walkUntil("expect step 28 done") +
       "click RoomSpecial1Final.exit\nitem leatherCut\nclick RoomSpecial1Final.exit\n");
  EXPECT_FALSE(heardOf("room.exit.roomFinished"));
  EXPECT_EQ(lastInput(), (std::vector<uint8_t>{6, 2}));
  EXPECT_TRUE(holds("leatherCut"));
}

// Drives a hub without a room through update(). Both fire groups must show the same single frame
// out of eight, and both glows the same alpha.
TEST_F(RoomSpecial1Test, TheHubsTorchesShowOneFrameAndTheGlowsPulseTogether) {
  RoomSpecial1Hub hub;
  hub.update(1.0, 0);
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(hub.fireGroup_fireCollection[k]->enabled(), k == 4) << k;
    EXPECT_EQ(hub.fireGroup2_fireCollection[k]->enabled(), k == 4) << k;
  }
  hub.update(0.04, 0);
  EXPECT_TRUE(hub.fireGroup_fire1->enabled());
  EXPECT_TRUE(hub.fireGroup2_fire1->enabled());
  hub.update(0, 0);
  // The sine is scaled to a range from 0 to 0.5. sin(200) is about -0.873, so the glow is (0.5 -
  // 0.437) * 0.5, about 0.032.
  const double glow = (std::sin(200.0) * 0.5 + 0.5) * 0.5;
  EXPECT_NEAR(hub.fire->alpha(), glow, 1e-9);
  EXPECT_NEAR(hub.fire2->alpha(), glow, 1e-9);
  EXPECT_NEAR(glow, 0.032, 0.001);
  // The collections hold just the second group and the second glow, so the first ones are reached
  // through their own members.
  ASSERT_EQ(hub.fireGroupCollection_fireCollection.size(), 1u);
  EXPECT_EQ(hub.fireGroupCollection_fireCollection[0], hub.fireGroup2_fireCollection);
  EXPECT_EQ(hub.fireCollection, (Sprites{hub.fire2}));
}

TEST(RoomSpecial1Sounds, EachMessageFindsItsSoundOrNone) {
  SoundsRoomSpecial1 sounds;
  // The count with the first and last ids catches a sound added, dropped or moved at either end of
  // the list.
  EXPECT_EQ(sounds.registeredIds().size(), 25u);
  EXPECT_EQ(sounds.registeredIds().front(), "Common_StoneDrawerOpen");
  EXPECT_EQ(sounds.registeredIds().back(), "RoomSpecial1_ShovelRocks");
  struct Case {
    const char* message;
    const char* sound;  // "" for none
  };
  // Several cases come in near pairs that differ in one part, such as push and pop of the same
  // scene, or water used with a bucket and empty-handed, so a pattern that matches too widely
  // shows up.
  for (const Case& c : {
           Case{"RoomSpecial1Shield.rotator1.used.emptyHanded", "Common_SmallStoneRotate"},
           Case{"RoomSpecial1Shield.rotator1.hide", ""},
           Case{"SceneStack.pop.RoomSpecial1DoorSwap", "Common_StoneWalk"},
           Case{"SceneStack.push.RoomSpecial1WallSide", "Common_RockWalk"},
           Case{"SceneStack.pop.RoomSpecial1Hub", "Common_RockWalk"},
           Case{"SceneStack.push.RoomSpecial1Hub", "Common_StoneWalk"},
           Case{"RoomSpecial1WallSide.stone2.hide", "RoomSpecial1_StonePull"},
           Case{"RoomSpecial1WallSide.stone3.hide", ""},
           Case{"RoomSpecial1DoorSwap.swap.swap_slice3.swap_slice12", "Common_SwapPuzzleTile"},
           Case{"Combination.next", "Common_StoneClick"},
           Case{"RoomSpecial1RotationLock.leverSmall.show", "RoomSpecial1_Lever"},
           Case{"RoomSpecial1RotationLock.button2.used.emptyHanded", "Common_StoneRotate"},
           Case{"RoomSpecial1Hub.water.used.moldBucketLava", "RoomSpecial1_WaterCool"},
           Case{"RoomSpecial1Hub.water.used.emptyHanded", ""},
           Case{"RoomSpecial1Main.dig.used.shovel", "RoomSpecial1_ShovelRocks"},
           Case{"SceneStack.pop.RoomSpecial1Kite", ""},
           Case{"SceneStack.push.RoomSpecial1Kite", "Common_GenericItemZoom"},
           Case{"RoomSpecial1Kite.tied4.show", "RoomSpecial1_ClothTie"},
       }) {
    auto ids = sounds.match(c.message);
    if (*c.sound == 0) {
      EXPECT_FALSE(ids) << c.message;
    } else {
      ASSERT_TRUE(ids) << c.message;
      // Comparing the whole list also rejects a second sound for the same message.
      EXPECT_EQ(*ids, (std::vector<std::string>{c.sound})) << c.message;
    }
  }
}
