/*
 * Drives GameMain::createRoom from a room number to a finished room or a reported failure, and
 * checks the lookups and the registry behind it. With no package file the callback comes before
 * createRoom returns; with one, it comes after the runtime has advanced. The current room and its
 * steps live in static state of Game, and the installed scripts are shared as well, so the fixture
 * replaces the scripts before each test and puts the game's own back afterwards. Tests that need a
 * script install it before they create a room.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "escapes/Game.h"
#include "escapes/LevelNumber.h"
#include "game/GameMainFixture.h"
#include "game/GameSkin.h"
#include "rooms/RoomTable.h"
#include "support/rooms/InstalledRooms.h"
#include "util/packageFormats/LibraryPackageWriter.h"

using qg::Game;
using qg::GameMain;
using qg::Room;
using qg::test::TestRoom;

namespace {

// The factory passes its seed on to TestRoom, so a test can tell from the type which rooms came
// from a script and from roomSeed() what number createRoom handed over.
GameMain::RoomFactory testRoom() {
  return
      [](qg::IPackagePtr package, int seed) { return std::make_shared<TestRoom>(std::move(package), seed); };
}

// The game's rooms are installed without their scripts: a test gives the scripts it
// builds.
class GameMainCreateRoomTest : public GameMainFixture {
 protected:
  void SetUp() override {
    GameMainFixture::SetUp();
    qg::test::installRooms({});
  }
  // The game's own scripts go back last, after the base fixture has finished, so tests that run
  // later find the full room table again.
  void TearDown() override {
    GameMainFixture::TearDown();
    qg::RoomTable::install();
  }

  // Builds the room; the room when the callback came before createRoom returned.
  std::shared_ptr<Room> create(int number) {
    // The callback writes into this local by reference, so the helper suits numbers whose callback
    // comes inside createRoom. A room with a package file needs its own variable and an advance of
    // the runtime, as the package tests below do.
    std::shared_ptr<Room> ready;
    GameMain::createRoom(number, [&](const std::shared_ptr<Room>& room) { ready = room; });
    if (ready) built.push_back(ready);
    return ready;
  }
};

TEST_F(GameMainCreateRoomTest, NumbersSelectClassSeedBadgeAndSteps) {
  // Three numbers get a script. The others in the table must still build, as a plain room with a
  // note in the log.
  qg::test::installRooms({{1, testRoom()}, {15, testRoom()}, {666, testRoom()}});
  struct Case {
    int number;
    bool registered;
    int seed, roomNumber, level, currentRoom;
    size_t steps;
    std::string missingClass;  // the note of a number without a class
  };
  // Ordinary numbers serve as seed, room number, level and current room alike. Special rooms split
  // them: 666 is special room 1 with seed 101, 667 is special room 2 with seed 102, and both
  // report level 666 and use current room 16 with its 33 steps.
  const std::vector<Case> cases = {
      {1, true, 1, 1, 1, 1, 0, ""},
      {15, true, 15, 15, 15, 15, 21, ""},
      {16, false, 16, 16, 16, 16, 33, "corvelstudio.game::Room16"},
      {666, true, 101, 1, 666, 16, 33, ""},
      {667, false, 102, 2, 666, 16, 33, "corvelstudio.game::RoomSpecial2"},
      // Numbers without a step list still build, with no steps.
      {0, false, 0, 0, 0, 0, 0, "corvelstudio.game::Room0"},
      {17, false, 17, 17, 17, 17, 0, "corvelstudio.game::Room17"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // Notes of the previous case would otherwise satisfy the log checks of this one, or break the
    // check that no class is missing.
    rt::Log::clearCaptured();
    auto room = create(c.number);  // no package file: built at once
    ASSERT_TRUE(room);
    EXPECT_EQ(std::dynamic_pointer_cast<TestRoom>(room) != nullptr, c.registered);
    EXPECT_EQ(room->roomSeed(), c.seed);
    EXPECT_EQ(room->roomNumber(), c.roomNumber);
    EXPECT_EQ(room->levelNumber()->level(), c.level);
    EXPECT_EQ(Game::currentRoom, c.currentRoom);
    // A new room starts with one zero per step; for 0, 1 and 17 that is an empty list.
    EXPECT_EQ(Game::getCurAnswerState(), std::vector<int>(c.steps, 0));
    EXPECT_TRUE(std::dynamic_pointer_cast<qg::GameSkin>(room->skin()));
    EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Room package doesn't exist - Rooms/Room"));
    if (c.missingClass.empty()) {
      EXPECT_FALSE(rt::Log::contains("Room class doesn't exist"));
    } else {
      EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Room class doesn't exist - " + c.missingClass));
      // The plain room: no dialogue box and no scene.
      EXPECT_FALSE(room->actor());
      EXPECT_TRUE(room->scenes().empty());
    }
  }
}

TEST_F(GameMainCreateRoomTest, CreationResetsTheStepsOfTheNewRoom) {
  Game::currentRoom = 2;
  Game::setCurAnsState();
  // Step 0 is marked done so that the reset has something to clear. Room 2 has no script here,
  // which shows that the steps are reset for a plain room too.
  Game::passAnswer(0);
  create(2);
  EXPECT_EQ(Game::getCurAnswerState(), std::vector<int>(11, 0));
}

TEST_F(GameMainCreateRoomTest, TheInstalledRoomsAreTheOnesThatExist) {
  EXPECT_FALSE(GameMain::doesRoomExist(15));  // until its script is installed
  qg::test::installRooms({{15, testRoom()}, {666, testRoom()}});
  EXPECT_TRUE(GameMain::doesRoomExist(15));
  EXPECT_FALSE(GameMain::doesRoomExist(16));
  EXPECT_TRUE(GameMain::doesRoomSpecialExist(1));
  // Special rooms count from 1, so 2 stands for number 667, which was not installed.
  EXPECT_FALSE(GameMain::doesRoomSpecialExist(2));
  EXPECT_TRUE(Game::roomClassExists(GameMain::CLASS_PREFIX, 15));
  // Installing replaces the set given above: room 14, absent from that set, now exists.
  qg::RoomTable::install();
  EXPECT_TRUE(GameMain::doesRoomExist(14)) << "the game's own scripts";
  EXPECT_NE(GameMain::findRoom("corvelstudio.game::Room14"), GameMain::findRoom("corvelstudio.game::Room15"));
}

TEST_F(GameMainCreateRoomTest, TheRegistryRefusesANumberOrANameGivenTwice) {
  using qg::RoomRegistration;
  // The first entry clashes with the second by number alone and with the third by class name
  // alone, so each throw below has one cause. The accepted pair differs in both, and its null
  // factory is no ground for refusal.
  const RoomRegistration one{1, "corvelstudio.game::Room1", testRoom(), {}, {}};
  const RoomRegistration otherName{1, "corvelstudio.game::Room2", testRoom(), {}, {}};
  const RoomRegistration otherNumber{2, "corvelstudio.game::Room1", testRoom(), {}, {}};
  EXPECT_THROW(qg::RoomRegistry({one, otherName}), std::invalid_argument);
  EXPECT_THROW(qg::RoomRegistry({one, otherNumber}), std::invalid_argument);
  EXPECT_NO_THROW(qg::RoomRegistry({one, {2, "corvelstudio.game::Room2", nullptr, {}, {}}}));
}

TEST_F(GameMainCreateRoomTest, RoomWithPackageIsHandedOverOnceItHasLoaded) {
  qg::test::installRooms({{3, testRoom()}});
  ASSERT_TRUE(
      qg::LibraryPackageWriter::write(assets() + "/Rooms/Room3.zip", {{"TestMain_key.png", {1, 2, 3}}}));
  std::shared_ptr<Room> ready;
  bool failed = false;
  GameMain::createRoom(
      3, [&](const std::shared_ptr<Room>& room) { ready = room; },
      [&](const std::string&) { failed = true; });
  // createRoom has returned but the package has not loaded yet; the room arrives when the runtime
  // advances.
  EXPECT_FALSE(ready);
  EXPECT_EQ(Game::currentRoom, 3);  // already current while the package loads
  runtime().advance(1);
  ASSERT_TRUE(ready);
  // This room did not come through create(), so it has to be added to the fixture's list by hand.
  built.push_back(ready);
  EXPECT_FALSE(failed);
  EXPECT_EQ(ready->roomSeed(), 3);
  EXPECT_FALSE(rt::Log::contains("Room package doesn't exist"));
}

TEST_F(GameMainCreateRoomTest, PackageThatFailsToLoadIsReportedToTheCaller) {
  // The file exists, so creation takes the loading path, but its content cannot be read as a
  // library.
  writeAsset("Rooms/Room4.zip", "not a library");
  bool ready = false;
  std::optional<std::string> failure;
  GameMain::createRoom(
      4, [&](const std::shared_ptr<Room>&) { ready = true; },
      [&](const std::string& reason) { failure = reason; });
  runtime().advance(1);
  EXPECT_FALSE(ready);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->find("Rooms/Room4.zip"), std::string::npos);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Room corvelstudio.game::Room4 could not be built"));
  // The steps were already set for room 4 before the load failed, so its 16 entries remain.
  EXPECT_EQ(Game::getCurAnswerState().size(), 16u);
}

TEST_F(GameMainCreateRoomTest, RoomThatFailsToBuildLeavesCreationOrIsReported) {
  qg::test::installRooms({{5, [](qg::IPackagePtr, int) -> std::shared_ptr<Room> {
                             throw std::runtime_error("too many objects");
                           }}});
  bool ready = false;
  // Without a package the factory runs inside createRoom, so its exception reaches the caller
  // directly.
  EXPECT_THROW(GameMain::createRoom(5, [&](const std::shared_ptr<Room>&) { ready = true; }),
               std::runtime_error);

  // From a package, the error would land in the runtime's loop: the caller hears it.
  ASSERT_TRUE(qg::LibraryPackageWriter::write(assets() + "/Rooms/Room5.zip", {{"a.png", {1}}}));
  std::string failure;
  GameMain::createRoom(
      5, [&](const std::shared_ptr<Room>&) { ready = true; },
      [&](const std::string& reason) { failure = reason; });
  runtime().advance(1);
  EXPECT_FALSE(ready);
  // The failure callback gets the exception's own text, unchanged.
  EXPECT_EQ(failure, "too many objects");
}

TEST_F(GameMainCreateRoomTest, EndKeyFinishesTheRoomOnStageInTheDebuggerOnly) {
  qg::test::installRooms({{15, testRoom()}});
  auto room = create(15);
  int finished = 0;
  room->addEventListener(Room::ROOM_FINISHED, [&](rt::Event&) { ++finished; });
  stage().addChild(room);

  stage().keyDown(rt::Key::END);  // release runtime
  EXPECT_EQ(finished, 0);
  // The debugger is switched on after the room went on stage, so the key handler has to look at
  // the setting at each press. Of the three presses that follow, the two END keys count and SPACE
  // does not, giving 2.
  runtime().setDebugger(true);
  stage().keyDown(rt::Key::END);
  stage().keyDown(rt::Key::SPACE);
  stage().keyDown(rt::Key::END);
  EXPECT_EQ(finished, 2);

  stage().removeChild(room);
  stage().keyDown(rt::Key::END);
  EXPECT_EQ(finished, 2);
  // Going from 2 to 3 shows that leaving and re-entering the stage does not leave a second
  // listener behind; that would give 4.
  stage().addChild(room);  // heard again, once per press
  stage().keyDown(rt::Key::END);
  EXPECT_EQ(finished, 3);
}

}  // namespace
