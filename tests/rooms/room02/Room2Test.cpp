// Room 2 through real clicks: the scope's gates, the refusals, the statue's code, a
// diamond found before, the replayed exit, and the room's sounds and dial pictures.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room02/Room2.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

using namespace qg;

namespace {

// Walk lines that turn one of the statue's dials.
std::string turns(int dial, int times) {
  std::string lines;
  // Dials are numbered from 1, as in lock1. Zero turns give an empty string, so turns(5, 0) can be
  // appended to a script without changing it.
  for (int i = 0; i < times; ++i) lines += "click Room2RightStatue.lock" + std::to_string(dial) + "\n";
  return lines;
}

// The scope and the pliers taken, back on the main view.
const std::string TAKE_BOTH =
    "room 2\nclick Room2Main.down\nclick Room2Down.scope\nclick Room2Down.pliers\nback\n";

class Room2Test : public RoomWalkTest {};

// One refused click with the state it must leave behind. The depth and the selected item catch
// what the input count cannot: a view that opened anyway, or an item the refusal took out of the
// player's hand.
struct Refusal {
  const char* what;
  std::string script;
  int inputs;  // every refused click is recorded all the same
  int depth;   // scenes on the stack afterwards
  const char* selected;
};

void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.what;
}

class Room2Refusals : public Room2Test, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Room2Refusals, AGatedClickIsRecordedAndChangesNothing) {
  const Refusal& r = GetParam();
  auto result = walk(r.script);
  EXPECT_EQ(result.inputs, r.inputs);
  // A depth of 1 is the main view alone; 2 is the main view with a closer one over it, which the
  // script itself opened before the refused click.
  EXPECT_EQ(walker->room()->sceneStack()->sceneRecordCount(), r.depth);
  EXPECT_EQ(selected(), r.selected);
  auto main = scene<Room2Main>(1);
  // These three sprites are checked for every case, whichever object was clicked: the bridge must
  // still be up and the arrow still in the left statue.
  EXPECT_TRUE(main->bridge->enabled());
  EXPECT_FALSE(main->bridgeDown->enabled());
  EXPECT_TRUE(scene<Room2LeftStatue>(4)->arrow->enabled());
}

// TAKE_BOTH records four inputs, three clicks and the back. Picking an item and clicking the
// window or the bridge makes 6; the cases that also go through a closer view make 7.
INSTANTIATE_TEST_SUITE_P(
    Gates, Room2Refusals,
    ::testing::Values(
        Refusal{"the window empty-handed", "room 2\nclick Room2Main.window\n", 1, 1, ""},
        Refusal{"the bridge empty-handed", "room 2\nclick Room2Main.bridge\n", 1, 1, ""},
        Refusal{"the window with the pliers", TAKE_BOTH + "item pliers\nclick Room2Main.window\n", 6, 1,
                "pliers"},
        Refusal{"the bridge with the pliers", TAKE_BOTH + "item pliers\nclick Room2Main.bridge\n", 6, 1,
                "pliers"},
        Refusal{"the arrow empty-handed", "room 2\nclick Room2Main.leftStatue\nclick Room2LeftStatue.arrow\n",
                2, 2, ""},
        Refusal{"the arrow with the scope",
                TAKE_BOTH + "click Room2Main.leftStatue\nitem scope\nclick Room2LeftStatue.arrow\n", 7, 2,
                "scope"},
        Refusal{"the strap with the scope",
                TAKE_BOTH + "item scope\nclick Room2Main.bridge\nclick Room2Drawbridge.strapRight\n", 7, 2,
                "scope"}),
    [](const auto& info) { return std::to_string(info.index); });

// The scope is picked once only, so the bridge's view can open only if the scope stayed in hand
// after the window's.
TEST_F(Room2Test, TheScopeOpensBothFarViewsAndStaysSelected) {
  walk(TAKE_BOTH + "item scope\nclick Room2Main.window\nback\nclick Room2Main.bridge\n");
  // Two records and not three, because the back closed the window's view before the bridge was
  // clicked.
  EXPECT_EQ(walker->room()->sceneStack()->sceneRecordCount(), 2);
  EXPECT_EQ(selected(), "scope");
  EXPECT_TRUE(walker->room()->inventory()->hasItem(scene<Room2Items>(0)->scope));
}

// Dial 5 is turned first, and past its symbol, on purpose: had it stood on c2, the lock would have
// opened on dial 4's third turn. It does pass c2 on its first click, but the other four dials
// still show c1 then.
TEST_F(Room2Test, TheDialsWrapAndTheLockOpensOnlyOnItsCode) {
  // The last dial one turn past its c2 first, then c6 c5 c3 c4 on the others.
  const std::string nearly = "room 2\nclick Room2Main.rightStatue\n" + turns(5, 2) + turns(1, 5) +
                             turns(2, 4) + turns(3, 2) + turns(4, 3);
  struct Case {
    int more;  // further turns of the last dial
    bool open;
  };
  // The last case depends on the wrap: seven turns in all on a dial of six symbols come to the
  // same as one. The case with four more turns shows that arriving back at the first symbol does
  // not open the lock.
  for (const Case& c : {Case{0, false}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(c.more);
    Walker fresh;
    auto result = fresh.run(nearly + turns(5, c.more));
    ASSERT_TRUE(result.ok) << result.reason;
    auto main = std::dynamic_pointer_cast<Room2Main>(fresh.room()->scenes().at(1));
    auto statue = std::dynamic_pointer_cast<Room2RightStatue>(fresh.room()->scenes().at(5));
    // The bow has one sprite for each state, so exactly one of the two must be enabled in every
    // case.
    EXPECT_EQ(main->bowDown->enabled(), c.open);
    EXPECT_EQ(main->bowUp->enabled(), !c.open);
    EXPECT_EQ(main->rightStatue->enabled(), !c.open);
    // Opening the lock also closes the statue's view, so the count falls from 2 to 1 without a
    // back in the script.
    EXPECT_EQ(fresh.room()->sceneStack()->sceneRecordCount(), c.open ? 1 : 2);
    // c3 after two turns; round through c6 to c1 after four more; c2 after five.
    const SpritePtr& shown = c.more == 0   ? statue->lock5_c3
                             : c.more == 4 ? statue->lock5_c1
                                           : statue->lock5_c2;
    EXPECT_TRUE(shown->enabled());
  }
}

TEST_F(Room2Test, ADiamondFoundBeforeIsHiddenQuietlyAndMarksItsStep) {
  walk("room 2\n");
  auto& room = *walker->room();
  int events = 0;
  // The listener is added before the diamond is marked, so an event sent during that call would be
  // counted.
  room.addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++events; });
  room.markDiamondAsFound(1);
  EXPECT_FALSE(scene<Room2Down>(2)->diamond->enabled());
  EXPECT_EQ(events, 0);
  // Sounds must be on again once the call returns; a room left with them disabled would stay
  // silent for the rest of the game.
  EXPECT_FALSE(room.soundsDisabled());
  EXPECT_EQ(Game::getCurAnswerState().at(2), -1);
  EXPECT_EQ(room.replay().size(), 2u) << "nothing recorded beyond the header";
}

TEST_F(Room2Test, ReplayingARecordThatLeftTheRoomLeavesItAgain) {
  auto script = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room2.walk");
  ASSERT_TRUE(script);
  walk(*script);
  // This is a copy, so the comparison at the end still has the record as the first room left it.
  const auto record = walker->room()->replay();
  Walker fresh;
  ASSERT_TRUE(fresh.run("room 2\n").ok);
  auto& room = *fresh.room();
  int finished = 0;
  // The listener goes in before the replay is loaded, or an exit played at once would go
  // uncounted.
  room.addEventListener(Room::ROOM_FINISHED, [&](rt::Event&) { ++finished; });
  room.loadFromReplay(record);
  // The replay gets 20 steps of 50, 1000 in all, to work through the record and reach the exit.
  for (int i = 0; i < 20; ++i) rt::Runtime::get().advance(50);
  EXPECT_EQ(finished, 1);
  // Playing a record must leave the same record behind: an input lost or written twice during the
  // replay would show here.
  EXPECT_EQ(room.replay(), record);
}

TEST_F(Room2Test, TheRoomsOwnSoundsAnswerItsMessages) {
  SoundsRoom2 sounds;
  // The ids are compared as a vector, so a changed order of registration fails just as a missing
  // sound does.
  EXPECT_EQ(sounds.registeredIds(),
            (std::vector<std::string>{"Room2_PullArrowOut", "Common_StoneClick", "Common_GrassWalk",
                                      "Common_StoneWalk", "Room2_ArrowBridgeFall", "Room2_Spyglass",
                                      "Room2_BowDrop"}));
  using Ids = std::optional<std::vector<std::string>>;
  // Ids keeps two results apart that a plain vector would blur: no pattern fits (nullopt), and a
  // pattern fits but lists no sounds.
  auto one = [](const char* id) { return Ids(std::vector<std::string>{id}); };
  // The silent messages matter as much as the others. Showing or hiding a dial's symbol has no
  // sound of its own, because the turn is already heard through Combination.next; a second match
  // would double the click.
  const std::vector<std::pair<std::string, Ids>> cases = {
      {"Room2LeftStatue.arrow.hide", one("Room2_PullArrowOut")},
      {"Combination.next", one("Common_StoneClick")},
      {"SceneStack.push.Room2Down", one("Common_GrassWalk")},
      {"SceneStack.push.Room2RightStatue", one("Common_GrassWalk")},
      {"SceneStack.pop.Room2LeftStatue", one("Common_StoneWalk")},
      {"Room2Main.bridgeDown.show", one("Room2_ArrowBridgeFall")},
      {"SceneStack.push.Room2Window", one("Room2_Spyglass")},
      {"SceneStack.pop.Room2Drawbridge", one("Room2_Spyglass")},
      {"Room2Main.bowDown.show", one("Room2_BowDrop")},
      {"SceneStack.push.Room2Main", std::nullopt},
      {"SceneStack.pop.Room2Main", std::nullopt},
      {"Room2RightStatue.lock1_c2.show", std::nullopt},
      {"Room2RightStatue.lock1_c1.hide", std::nullopt},
      {"Inventory.add.scope", std::nullopt},
  };
  for (const auto& [message, expected] : cases) {
    const auto* ids = sounds.match(message);
    EXPECT_EQ(ids ? Ids(*ids) : std::nullopt, expected) << message;
  }
}

TEST(Room2Documents, TheDialsShareDialFivesPicturesAndListInDialOrder) {
  std::set<std::string> pictures;
  // The observer is set on the Document class and not on one document, so it is in place only
  // while the statue is built. Clearing it keeps Room2Main's pictures out of the set, and keeps
  // the lambda from writing to the set after the test has ended.
  Document::setPictureObserver([&](const std::string& assetId, int, int) { pictures.insert(assetId); });
  Room2RightStatue statue;
  Document::setPictureObserver(nullptr);
  // Five dials are built, yet the symbol pictures all carry dial 5's name. A dial that loaded
  // pictures of its own would add names to the set and fail here.
  EXPECT_EQ(pictures, (std::set<std::string>{"Room2RightStatue_background", "Room2RightStatue_lock5_c1",
                                             "Room2RightStatue_lock5_c2", "Room2RightStatue_lock5_c3",
                                             "Room2RightStatue_lock5_c4", "Room2RightStatue_lock5_c5",
                                             "Room2RightStatue_lock5_c6"}));
  EXPECT_EQ(statue.allObjects().size(), 41u);
  // The two orders are separate: lock1 stands at 33 among the objects but first in lockCollection,
  // and code that reads the dials by number relies on the second.
  EXPECT_EQ(statue.allObjects()[33], statue.lock1);
  EXPECT_EQ(statue.lockCollection,
            (Sprites{statue.lock1, statue.lock2, statue.lock3, statue.lock4, statue.lock5}));
  ASSERT_EQ(statue.lockCollection_cCollection.size(), 5u);
  EXPECT_EQ(statue.lockCollection_cCollection[0], statue.lock1_cCollection);
  EXPECT_EQ(statue.lock1_cCollection.front(), statue.lock1_c1);
  Room2Main main;
  EXPECT_EQ(main.allObjects().size(), 15u);
  EXPECT_EQ(main.allObjects()[14]->name(), "bowDown_area");
}

}  // namespace
