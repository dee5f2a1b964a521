// Room 5 through real clicks: the refusals its gates make, the shield groups in other
// orders and with one shared marker, the tomb buttons' last four presses, its sounds,
// and its clues drawn from the facts its puzzles check.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room05/Room5.h"
#include "rooms/room05/Room5Clues.h"
#include "runtime/Files.h"

using namespace qg;

namespace {

// The walk up to the shields: the cover broken, both key halves' ways open.
const char* const TO_SHIELDS =
    "room 5\n"
    "click Room5Main.tomb\nclick Room5Tomb.handle\nback\n"
    "click Room5Main.statue\nclick Room5Statue.pick\nitem handle\nitem pick\n"
    "click Room5Statue.base\nitem screwdriver\nclick Room5StatueBase.breakCover\n";

// One swap sends green home: the first click selects greenShield1, the second swaps it with
// greenShield2.
const char* const GREEN = "click Room5StatueBase.greenShield1\nclick Room5StatueBase.greenShield2\n";
// Red takes two swaps, 3 with 1 and then 3 with 2, because none of its shields starts on its own
// slot. After the first swap alone the group is not yet home.
const char* const RED =
    "click Room5StatueBase.redShield3\nclick Room5StatueBase.redShield1\n"
    "click Room5StatueBase.redShield3\nclick Room5StatueBase.redShield2\n";
// The same two swaps as for red, so the blue shields start displaced in the same way.
const char* const BLUE =
    "click Room5StatueBase.blueShield3\nclick Room5StatueBase.blueShield1\n"
    "click Room5StatueBase.blueShield3\nclick Room5StatueBase.blueShield2\n";

// From the shields, every group home, to the circle placed under the tomb, the candle
// taken on the way.
const std::string TO_BUTTONS = std::string(TO_SHIELDS) + GREEN + RED + BLUE +
                               "click Room5StatueBase.keyPart1\nback\nclick Room5Statue.skeleton\n"
                               "click Room5Statue.keyPart2\nitem keyPart1\nitem keyPart2\nback\n"
                               "click Room5Main.door\nclick Room5Door.candle\nback\n"
                               "click Room5Main.tomb\nclick Room5Tomb.bottom\nitem circle\n"
                               "click Room5TombOpen.placeCircle\n";

class Room5Test : public RoomWalkTest {
 protected:
  // Some tests walk two or three times and expect each script to begin in an untouched room. The
  // flag is set after the base SetUp, so nothing done there can undo it.
  void SetUp() override {
    RoomWalkTest::SetUp();
    freshRooms = true;
  }

  // Casting to a reference makes a room of another type throw std::bad_cast rather than give null.
  // A walk must have run first.
  Room5& room() { return dynamic_cast<Room5&>(*walker->room()); }
  // 5 is the scene's creation index, counted from Room5Items at 0. By the same numbering Room5Tomb
  // is 6 and Room5TombOpen is 7.
  Room5StatueBase& base() { return *scene<Room5StatueBase>(5); }
};

// One gate to try: a script that ends on the refused click, the number of inputs it must record,
// and the sprite, written as Scene.object, that must still show afterwards.
struct Refusal {
  const char* what;
  const char* script;  // after "room 5"
  int inputs;          // every refused click is recorded all the same
  const char* unchanged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Refusal's namespace.
// Without it a failing case would print the struct's raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.what;
}

// Adds the parameter to the room fixture, so a TEST_P body has both GetParam() and the walking
// helpers.
class Room5Refusals : public Room5Test, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Room5Refusals, AGatedClickIsRecordedAndChangesNothing) {
  const Refusal& r = GetParam();
  auto result = walk(std::string("room 5\n") + r.script);
  // Selecting an item is an input too: the key map case has three clicks and one item line, which
  // makes 4.
  EXPECT_EQ(result.inputs, r.inputs);
  const std::string dotted = r.unchanged;
  // Splits at the first dot: Room5Door.closedDoor gives the scene Room5Door and the object
  // closedDoor.
  const auto dot = dotted.find('.');
  for (const auto& doc : room().scenes()) {
    if (doc->name() != dotted.substr(0, dot)) continue;
    auto object = doc->object(dotted.substr(dot + 1));
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->enabled()) << r.unchanged << " is still shown";
  }
}

// The last two cases differ in what is held at the circle's place, nothing and then the handle, so
// a wrong item is refused just like an empty hand. Tests are named by index because the
// descriptions contain spaces, which GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Gates, Room5Refusals,
    ::testing::Values(
        Refusal{"the closed door without the key", "click Room5Main.door\nclick Room5Door.closedDoor\n", 2,
                "Room5Door.closedDoor"},
        Refusal{"the key map without the candle",
                "click Room5Main.door\nclick Room5Door.paper\nitem paper\nclick Room5Paper.keyMap\n", 4,
                "Room5Paper.keyMap"},
        Refusal{"the cover without the screwdriver",
                "click Room5Main.statue\nclick Room5Statue.base\nclick Room5StatueBase.breakCover\n", 3,
                "Room5StatueBase.coverClosed"},
        Refusal{"the circle's place without the circle",
                "click Room5Main.tomb\nclick Room5Tomb.bottom\nclick Room5TombOpen.placeCircle\n", 3,
                "Room5TombOpen.placeCircle"},
        Refusal{"the circle's place with another item",
                "click Room5Main.tomb\nclick Room5Tomb.handle\nclick Room5Tomb.bottom\nitem handle\n"
                "click Room5TombOpen.placeCircle\n",
                5, "Room5TombOpen.placeCircle"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(Room5Test, ShieldsUnderTheClosedCoverAreRecordedAndAnnouncedButDoNotMove) {
  // Reaches the base without the screwdriver, then clicks the very pair that sends green home once
  // the cover is broken.
  auto result = walk(
      "room 5\nclick Room5Main.statue\nclick Room5Statue.base\n"
      "click Room5StatueBase.greenShield1\nclick Room5StatueBase.greenShield2\n");
  EXPECT_EQ(result.inputs, 4);
  EXPECT_EQ(count("Room5StatueBase.greenShield1.used.emptyHanded"), 1);
  // No marker means the first click selected nothing, so the second had no partner to swap with.
  EXPECT_EQ(count("Room5StatueBase.marker.show"), 0);
  EXPECT_EQ(count("Room5StatueBase.swap.greenShield1.greenShield2"), 0);
  // Still on its seeded start, green's second slot.
  EXPECT_DOUBLE_EQ(base().greenShield1->x(), 207);
  EXPECT_DOUBLE_EQ(base().greenShield1->y(), 442);
}

TEST_F(Room5Test, TheGroupsGoHomeInAnyOrderAndTheThirdOpensTheBox) {
  // Blue goes first here, while TO_BUTTONS runs green, red, blue. The counter holds the number of
  // groups that are home.
  walk(std::string(TO_SHIELDS) + BLUE);
  EXPECT_EQ(room().counter, 1);
  // A group that is home stops taking clicks, so it cannot be disturbed again, while the unsolved
  // red group stays live.
  for (const auto& shield : base().blueShieldCollection) EXPECT_FALSE(shield->mouseEnabled());
  for (const auto& shield : base().redShieldCollection) EXPECT_TRUE(shield->mouseEnabled());
  EXPECT_FALSE(base().boxDoorOpen->enabled());

  walk(std::string(TO_SHIELDS) + BLUE + GREEN);
  EXPECT_EQ(room().counter, 2);
  EXPECT_FALSE(base().keyPart1->enabled());

  // The third group brings the counter to 3, which opens the box door and shows the key part. The
  // two shorter walks leave the door shut, so one show message is expected.
  walk(std::string(TO_SHIELDS) + BLUE + GREEN + RED);
  EXPECT_EQ(room().counter, 3);
  EXPECT_TRUE(base().boxDoorOpen->enabled());
  EXPECT_TRUE(base().keyPart1->enabled());
  EXPECT_EQ(count("Room5StatueBase.boxDoorOpen.show"), 1);
}

TEST_F(Room5Test, TheSharedMarkerFollowsTheLastSelectionWhileEachGroupKeepsItsOwn) {
  // Both groups now have a selected shield but share one marker sprite, so it must sit on the
  // later choice, redShield3.
  walk(std::string(TO_SHIELDS) +
       "click Room5StatueBase.greenShield1\n"
       "click Room5StatueBase.redShield3\n");
  EXPECT_TRUE(base().marker->enabled());
  EXPECT_DOUBLE_EQ(base().marker->x(), base().redShield3->x());
  EXPECT_DOUBLE_EQ(base().marker->y(), base().redShield3->y());

  // The green pair swaps and the marker hides, though red is still selected; red's
  // next click then swaps within red.
  walk(std::string(TO_SHIELDS) +
       "click Room5StatueBase.greenShield1\nclick Room5StatueBase.redShield3\n"
       "click Room5StatueBase.greenShield2\n"
       "click Room5StatueBase.redShield1\n");
  // One swap brings green home, so the counter is 1; red has made just the first of its two swaps.
  // If the groups shared a selection, greenShield2 would have been paired with redShield3 instead.
  EXPECT_EQ(count("Room5StatueBase.swap.greenShield1.greenShield2"), 1);
  EXPECT_EQ(count("Room5StatueBase.swap.redShield3.redShield1"), 1);
  EXPECT_EQ(room().counter, 1);
  EXPECT_FALSE(base().marker->enabled());
}

TEST_F(Room5Test, TheButtonsCountTheirLastFourPressesWithAnItemSelected) {
  // The presses are 1, 4, 2, 1, 3. The last four, 4, 2, 1, 3, are the solution, so the stray first
  // press has to drop out.
  walk(TO_BUTTONS +
       "item candle\n"
       "click Room5TombOpen.button1\nclick Room5TombOpen.button4\nclick Room5TombOpen.button2\n"
       "click Room5TombOpen.button1\nclick Room5TombOpen.button3\n");
  auto& tombOpen = *scene<Room5TombOpen>(7);
  auto& tomb = *scene<Room5Tomb>(6);
  // The message ends with the name of the selected item, and button1 is pressed twice. Pressing
  // does not spend the candle, which is still selected at the end.
  EXPECT_EQ(count("Room5TombOpen.button1.used.candle"), 2);
  EXPECT_TRUE(tomb.tombTopOpen->enabled());
  EXPECT_TRUE(tomb.key->enabled());
  EXPECT_FALSE(tomb.bottom->enabled());
  // The script has no back after the last press, so this pop is the close-up shutting itself once
  // the order is right.
  EXPECT_EQ(count("SceneStack.pop.Room5TombOpen"), 1);
  EXPECT_DOUBLE_EQ(tombOpen.circle->rotation(), 180);  // button3's angle
  for (const auto& button : tombOpen.buttonCollection) EXPECT_FALSE(button->mouseEnabled());
  ASSERT_TRUE(room().inventory()->selectedItem());
  EXPECT_EQ(room().inventory()->selectedItem()->name(), "candle");
}

TEST_F(Room5Test, AWrongOrderTurnsTheCircleAndOpensNothing) {
  // Two runs of four arise, 2, 4, 1, 3 and then 4, 1, 3, 4; neither is the solution 4, 2, 1, 3.
  // The first has the right buttons, so it is their order that fails.
  walk(TO_BUTTONS +
       "click Room5TombOpen.button2\nclick Room5TombOpen.button4\nclick Room5TombOpen.button1\n"
       "click Room5TombOpen.button3\nclick Room5TombOpen.button4\n");
  // The circle takes the angle of the last button pressed, here button4's.
  EXPECT_DOUBLE_EQ(scene<Room5TombOpen>(7)->circle->rotation(), 270);
  EXPECT_FALSE(scene<Room5Tomb>(6)->tombTopOpen->enabled());
  // Placing the circle left nothing selected, so these presses are announced as empty-handed.
  EXPECT_EQ(count("Room5TombOpen.button4.used.emptyHanded"), 2);
}

TEST_F(Room5Test, ChangesInTheCloseUpsShowOnTheMainViewWithOneMessageEach) {
  // The script is read from the source tree, so QG_SOURCE_DIR must point there; if the file cannot
  // be read, the test stops at the assertion.
  auto script = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room5.walk");
  ASSERT_TRUE(script);
  walk(*script);
  auto& main = *scene<Room5Main>(1);
  for (const auto& hidden : {main.skeleton, main.handle, main.paper, main.candle})
    EXPECT_FALSE(hidden->enabled()) << hidden->name();
  for (const auto& shown : {main.coverOpen, main.tombTopOpen, main.openDoor})
    EXPECT_TRUE(shown->enabled()) << shown->name();
  // The close-up where a change happens announces it exactly once. The loop after this one checks
  // that the main view does not announce its own copy too.
  for (const char* acting :
       {"Room5Statue.skeleton.hide", "Room5Tomb.handle.hide", "Room5Door.paper.hide", "Room5Door.candle.hide",
        "Room5Statue.coverOpen.show", "Room5Tomb.tombTopOpen.show", "Room5Door.openDoor.show"})
    EXPECT_EQ(count(acting), 1) << acting;
  // With position 0, rfind can match at the very start alone, so this tests for the Room5Main.
  // prefix. The main view may announce a use, but not a show or a hide.
  for (const auto& message : heard)
    EXPECT_TRUE(message.rfind("Room5Main.", 0) != 0 || message.find(".used.") != std::string::npos)
        << message;
}

TEST_F(Room5Test, ADiamondFoundBeforeIsHiddenSilentlyAndMarksItsStep) {
  walk("room 5\n");
  heard.clear();
  // Diamond 3 is the one in Room5Door. Marking it hides the sprite and sets entry 1 of the answer
  // state to -1, and must not leave the room's sounds disabled.
  room().markDiamondAsFound(3);
  auto& door = *scene<Room5Door>(2);
  EXPECT_FALSE(door.diamond->enabled());
  EXPECT_EQ(Game::getCurAnswerState().at(1), -1);
  EXPECT_FALSE(room().soundsDisabled());
}

// Saved records name objects by index and scenes by creation order.
TEST_F(Room5Test, ScenesKeepTheirOrderObjectCountsAndSharedPictures) {
  walk("room 5\n");
  // Each row holds a scene's name, its object count and its shared sprites. Row numbers from 0 are
  // the indices passed to scene<T>(n), so a scene inserted midway would shift the later ones.
  ASSERT_NO_FATAL_FAILURE(expectScenes({
      {"Room5Items", 9, {}},
      {"Room5Main", 14, {"handle", "coverOpen", "skeleton", "openDoor", "paper", "tombTopOpen", "candle"}},
      {"Room5Door", 10, {"openDoor", "paper", "candle"}},
      {"Room5Paper", 2, {}},
      {"Room5Statue", 9, {"coverOpen", "skeleton"}},
      {"Room5StatueBase", 17, {}},
      {"Room5Tomb", 8, {"tombTopOpen", "handle"}},
      {"Room5TombOpen", 12, {}},
  }));
  // Indices start at 0, so 16 is the last of this scene's 17 objects, and 11 below is the last of
  // Room5TombOpen's 12.
  EXPECT_EQ(base().marker->index, 16);
  EXPECT_EQ(scene<Room5TombOpen>(7)->button1->index, 11);
}

TEST(Room5Sounds, EachMessageFindsItsFirstPattern) {
  SoundsRoom5 sounds;
  struct Case {
    const char* message;
    const char* sound;  // null: none of the room's patterns
  };
  // The swap cases show how far that pattern reaches: shields of two different groups, or the same
  // shield twice, still match, but redShield4 does not. A tomb button sounds with the paper in
  // hand as well as empty-handed.
  for (const Case& c : {
           Case{"SceneStack.push.Room5Paper", "Common_Paper"},
           Case{"SceneStack.pop.Room5Paper", nullptr},
           Case{"SceneStack.push.Room5StatueBase", "Common_StoneWalk"},
           Case{"SceneStack.pop.Room5TombOpen", "Common_StoneWalk"},
           Case{"Room5Statue.skeleton.hide", "Room5_SkullMove"},
           Case{"Room5Main.skeleton.hide", nullptr},
           Case{"Room5Statue.coverOpen.show", "Room5_ChestOpenSword"},
           Case{"Room5TombOpen.button3.used.emptyHanded", "Common_StoneRotate"},
           Case{"Room5TombOpen.button3.used.paper", "Common_StoneRotate"},
           Case{"Room5TombOpen.button3.show", nullptr},
           Case{"Room5TombOpen.placeCircle.used.circle", nullptr},
           Case{"Room5TombOpen.circle.show", "Common_SmallStoneInsert"},
           Case{"Room5Door.openDoor.show", "Common_StoneDoorOpen"},
           Case{"Room5Paper.keyMapLit.show", "Room5_CandleMatch"},
           Case{"Room5Tomb.tombTopOpen.show", "Room5_StoneBlockMove"},
           Case{"Room5StatueBase.swap.blueShield3.greenShield1", "Common_MetalClick"},
           Case{"Room5StatueBase.swap.redShield2.redShield2", "Common_MetalClick"},
           Case{"Room5StatueBase.swap.redShield4.redShield2", nullptr},
           Case{"Room5StatueBase.marker.show", nullptr},
           Case{"Room5StatueBase.boxDoorOpen.show", "Common_StoneDrawerOpen"},
       }) {
    SCOPED_TRACE(c.message);
    const auto* found = sounds.match(c.message);
    if (!c.sound) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, std::vector<std::string>{c.sound});
  }
  // The table above names 11 different sounds, so a newly registered one fails here until this
  // count is raised, ideally along with a case of its own.
  EXPECT_EQ(sounds.registeredIds().size(), 11u);
}

// The clues and the solutions come from the same facts: the lit key map's order opens
// the tomb, and the statue base's plaques show each group's shields where they belong.
TEST_F(Room5Test, TheKeyMapsOrderOpensTheTomb) {
  std::string presses;
  // The presses are built from the clue's own constant, so changing the clue without the lock, or
  // the lock without the clue, makes this fail.
  for (int button : Room5Clues::BUTTON_ORDER)
    presses += "click Room5TombOpen.button" + std::to_string(button) + "\n";
  walk(TO_BUTTONS + presses);
  EXPECT_TRUE(scene<Room5Tomb>(6)->tombTopOpen->enabled());
}

TEST_F(Room5Test, EachShieldShowsThePictureTheClueNames) {
  walk("room 5\n");
  auto base = scene<Room5StatueBase>(5);
  // The groups must stand green, red, blue, because the same index picks the row of
  // SHIELD_PICTURES.
  const std::array<Sprites, 3> groups = {base->greenShieldCollection, base->redShieldCollection,
                                         base->blueShieldCollection};
  // The expected name says greenShield for all three groups: red and blue shields use the same set
  // of pictures, told apart by number.
  for (size_t group = 0; group < 3; ++group)
    for (size_t shield = 0; shield < 3; ++shield)
      EXPECT_EQ(groups[group][shield]->_itemName,
                "Room5StatueBase_greenShield" + std::to_string(Room5Clues::SHIELD_PICTURES[group][shield]))
          << group << " " << shield;
}

TEST(Room5Art, ThePlaquesShowEverySlotsOwnShieldSymbol) {
  auto background = drawnPicture("Rooms/Room5", "Room5StatueBase_background");
  ASSERT_TRUE(background);
  const double size = Room5Art::PLAQUE_SYMBOL;
  for (size_t group = 0; group < 3; ++group)
    for (size_t slot = 0; slot < 3; ++slot) {
      // The slot's position is the symbol's centre, while shows() is given a top-left corner,
      // hence the half size subtracted below.
      const auto [x, y] = Room5Art::plaqueSlot(group, slot);
      // A square of plain plaque colour, as large as one symbol. With the symbol drawn in its
      // middle, it should equal that part of the background.
      rt::BitmapData alone{int(size), int(size), Room5Art::PLAQUE};
      // Picture numbers start at 1 and the symbol array at 0, so 1 is taken off below.
      const int picture = Room5Clues::SHIELD_PICTURES[group][slot];
      ArtPen(alone).symbol(Room5Clues::SHIELD_SYMBOLS[size_t(picture - 1)], size / 2, size / 2, size,
                           ArtPen::INK);
      EXPECT_TRUE(shows(*background, alone, int(x - size / 2), int(y - size / 2))) << group << " " << slot;
    }
}

}  // namespace
