// Room 3 beyond its walk: the indices saved records rely on, its sounds, and the
// refusals and second visits the walk does not make.
#include <gtest/gtest.h>

#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room03/Room3.h"
#include "runtime/Files.h"

using namespace qg;

namespace {

// Plays room 3 by script where order, repetition or the wrong item matters, and pins down the
// tables that other data leans on: object indices, shared sprites and sound patterns. The longer
// scripts are joined from the strings below, so a string that opens the room has to come first.
// Where a test needs a second room or a run that should fail, it makes a Walker of its own and
// fetches the scenes from that walker's room.
class Room3Test : public RoomWalkTest {};

// Each copy ends in a newline, so the results can be joined directly. Zero times gives an empty
// string.
std::string repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line + "\n";
  return out;
}

// This begins with the room line and must therefore open a script. The code string below has no
// room line and works only once the chest's view is showing.
const std::string toChest = "room 3\nclick Room3Main.upstairs\nclick Room3Upstairs.chest\n";
// a7 a1 a2 a5 a8 from a1 on every dial.
const std::string chestCode = repeat("click Room3Chest.lock1", 6) + repeat("click Room3Chest.lock3", 1) +
                              repeat("click Room3Chest.lock4", 4) + repeat("click Room3Chest.lock5", 7);
// The presses run 2, 4, 8, 6. The room line at the front has to be cut off wherever this follows
// other clicks.
const std::string faceOpened =
    "room 3\nclick Room3Main.clock\nclick Room3Clock.circle2\nclick Room3Clock.circle4\n"
    "click Room3Clock.circle8\nclick Room3Clock.circle6\n";

TEST_F(Room3Test, ObjectsKeepTheIndicesSavedRecordsPointAt) {
  walk("room 3\n");
  struct Count {
    int scene;
    const char* document;
    size_t objects;
  };
  // The counts catch an object added at the end of a scene, which would shift none of the indices
  // checked below.
  for (const Count& c : {Count{0, "Room3Items", 5}, Count{1, "Room3Main", 10}, Count{2, "Room3Chest", 53},
                         Count{3, "Room3Clock", 29}, Count{4, "Room3LetterZoom", 1},
                         Count{5, "Room3Table", 6}, Count{6, "Room3Upstairs", 9}}) {
    const auto& document = walker->room()->scenes().at(static_cast<size_t>(c.scene));
    EXPECT_EQ(document->name(), c.document);
    EXPECT_EQ(document->allObjects().size(), c.objects) << c.document;
  }
  struct At {
    int scene;
    const char* object;
    int index;
  };
  // An object inserted early in a scene moves all that follow it, so samples from the start,
  // middle and end are enough to notice. In the chest, lock5 at 1 and lock4 at 11 lie ten apart,
  // and gear at 52 is the last of 53.
  for (const At& a : {At{0, "letterOpened", 4}, At{1, "stuffMoved", 1}, At{1, "gearPlaced", 3},
                      At{1, "table", 9},        At{2, "lock5", 1},      At{2, "lock5_a1", 10},
                      At{2, "lock4", 11},       At{2, "lock1_a8", 43},  At{2, "chestOpen", 51},
                      At{2, "gear", 52},        At{3, "faceOpen", 1},   At{3, "blink8", 2},
                      At{3, "circle8", 4},      At{3, "circle1", 25},   At{3, "key", 27},
                      At{3, "key_area", 28},    At{5, "stuff", 2},      At{5, "letterOpener_area", 5},
                      At{6, "doorOpen", 1},     At{6, "closedDoor", 3}, At{6, "chest", 6},
                      At{6, "letter", 7},       At{6, "chestOpen", 8}}) {
    auto document =
        std::dynamic_pointer_cast<Document>(walker->room()->scenes().at(static_cast<size_t>(a.scene)));
    ASSERT_TRUE(document);
    auto object = document->object(a.object);
    // The test stops here if the name is not found, since there would be no object to read the
    // index from.
    ASSERT_TRUE(object) << a.object;
    EXPECT_EQ(object->index, a.index) << document->name() << "." << a.object;
  }

  // Every dial draws dial 5's symbols; the code read off the correct symbols is a7 a1 a2 a5 a8.
  auto chest = scene<Room3Chest>(2);
  EXPECT_EQ(chest->lock2_a3->_itemName, "Room3Chest_lock5_a3");
  EXPECT_EQ(chest->lock5_a3->_itemName, "Room3Chest_lock5_a3");
  // These are zero-based positions: a7 is index 6, so a7 a1 a2 a5 a8 becomes 6, 0, 1, 4, 7.
  const std::vector<int> code = {6, 0, 1, 4, 7};
  ASSERT_EQ(chest->lockCollection_aCollection.size(), 5u);
  for (size_t dial = 0; dial < 5; ++dial)
    for (int k = 0; k < 8; ++k)
      EXPECT_EQ(chest->lockCollection_aCollection[dial].at(static_cast<size_t>(k))->isCorrect,
                k == code[dial])
          << "dial " << dial + 1 << " symbol a" << k + 1;

  auto names = [](const IDocumentPtr& document) { return namesOf(document->sharedSprites()); };
  using Names = std::vector<std::string>;
  // Most of these names stand in two scenes: faceOpen and gearPlaced in the main view and the
  // clock, stuffMoved in the main view and the table, chestOpen in the chest and upstairs. A
  // change made in one view has to show in the other, so a name dropped from either list would
  // break the pair.
  EXPECT_EQ(names(walker->room()->scenes()[1]), (Names{"stuffMoved", "faceOpen", "gearPlaced"}));
  EXPECT_EQ(names(walker->room()->scenes()[2]), (Names{"chestOpen"}));
  EXPECT_EQ(names(walker->room()->scenes()[3]), (Names{"faceOpen", "gearPlaced"}));
  EXPECT_EQ(names(walker->room()->scenes()[5]), (Names{"stuffMoved", "letterOpener"}));
  EXPECT_EQ(names(walker->room()->scenes()[6]), (Names{"chestOpen"}));
}

TEST_F(Room3Test, ItsCatalogueRegistersInOrderAndTheFirstFittingPatternDecides) {
  SoundsRoom3 sounds;
  EXPECT_EQ(sounds.registeredIds(),
            (std::vector<std::string>{"Room3_WoodClockOpen", "Common_Paper", "Common_WoodWalk",
                                      "Common_Click", "Room3_StoneWoodWalk", "Room3_MoveJar",
                                      "Common_WoodDoorUnlockOpen", "Room3_WoodClockFix",
                                      "Common_WoodChestOpen", "Common_DoorLocked", "Room3_WoodClockClick"}));
  // Near misses stand beside the hits. Closing the letter's view is silent though opening it is
  // not, stuffMoved sounds from the table but not from the main view, and the closed door answers
  // an empty hand or the gear but not the key that fits it.
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"Room3Clock.faceOpen.show", "Room3_WoodClockOpen"},
      {"SceneStack.push.Room3LetterZoom", "Common_Paper"},
      {"SceneStack.pop.Room3LetterZoom", nullptr},
      {"SceneStack.push.Room3Chest", "Common_WoodWalk"},
      {"SceneStack.pop.Room3Table", "Common_WoodWalk"},
      {"SceneStack.pop.Room3Upstairs", "Room3_StoneWoodWalk"},
      {"Combination.next", "Common_Click"},
      {"Room3Table.stuffMoved.show", "Room3_MoveJar"},
      {"Room3Main.stuffMoved.show", nullptr},
      {"Room3Upstairs.doorOpen.show", "Common_WoodDoorUnlockOpen"},
      {"Room3Clock.gearPlaced.show", "Room3_WoodClockFix"},
      {"Room3Chest.chestOpen.show", "Common_WoodChestOpen"},
      {"Room3Upstairs.closedDoor.used.emptyHanded", "Common_DoorLocked"},
      {"Room3Upstairs.closedDoor.used.gear", "Common_DoorLocked"},
      {"Room3Upstairs.closedDoor.used.key", nullptr},
      {"Room3Clock.circle3.used.emptyHanded", "Room3_WoodClockClick"},
      {"Room3Clock.circle3.hide", nullptr},
      {"Inventory.add.gear", nullptr},
  };
  for (const auto& [message, id] : cases) {
    const auto* ids = sounds.match(message);
    // A null id means that no pattern may fit. Otherwise the match must hold exactly that one id;
    // a missing match is turned into an empty list, so it fails the comparison and no null pointer
    // is followed.
    if (!id)
      EXPECT_EQ(ids, nullptr) << message;
    else
      EXPECT_EQ(ids ? *ids : std::vector<std::string>{}, std::vector<std::string>{id}) << message;
  }
}

TEST_F(Room3Test, TheChestOpensOnlyOnItsCodeAndOnlyAfterATurn) {
  // Dial 2 starts on its code symbol: a click moves it off, eight bring it back.
  walk(toChest + "click Room3Chest.lock2\n");
  auto chest = scene<Room3Chest>(2);
  EXPECT_TRUE(chest->lock2_a2->enabled());
  EXPECT_FALSE(chest->lock2_a1->enabled());

  Walker offByOne;
  // Dial 2 makes a full round of eight and dials 1, 3 and 4 reach a7, a2 and a5. Dial 5 stops on
  // a7 after six clicks, where the code wants a8 after seven.
  auto result = offByOne.run(toChest + repeat("click Room3Chest.lock2", 8) +
                             repeat("click Room3Chest.lock1", 6) + repeat("click Room3Chest.lock3", 1) +
                             repeat("click Room3Chest.lock4", 4) + repeat("click Room3Chest.lock5", 6));
  ASSERT_TRUE(result.ok) << result.reason;
  chest = std::dynamic_pointer_cast<Room3Chest>(offByOne.room()->scenes()[2]);
  EXPECT_TRUE(chest->lock2_a1->enabled());
  EXPECT_TRUE(chest->lock5_a7->enabled());
  EXPECT_FALSE(chest->chestOpen->enabled()) << "dial 5 is one short of its code";

  Walker solved;
  // The code string has no clicks for dial 2, because its symbol is the one it starts on. The
  // chest opens only if the eight extra clicks bring that dial back exactly.
  result = solved.run(toChest + repeat("click Room3Chest.lock2", 8) + chestCode);
  ASSERT_TRUE(result.ok) << result.reason;
  chest = std::dynamic_pointer_cast<Room3Chest>(solved.room()->scenes()[2]);
  EXPECT_TRUE(chest->chestOpen->enabled());
  EXPECT_TRUE(chest->gear->enabled());
  // A dial that no longer takes the mouse cannot be turned off its code again.
  for (const auto& dial : chest->lockCollection) EXPECT_FALSE(dial->mouseEnabled()) << "solved for good";
  auto upstairs = std::dynamic_pointer_cast<Room3Upstairs>(solved.room()->scenes()[6]);
  // The opened chest must show in the upstairs view as well, where the player lands on going back.
  EXPECT_TRUE(upstairs->chestOpen->enabled());
}

TEST_F(Room3Test, TheClockOpensOnTheLastFourPressesOnly) {
  // The presses are 2 4 8 1 6: the right four in order, but with a wrong one among them. The last
  // four are 4 8 1 6, which is not the answer.
  walk(
      "room 3\nclick Room3Main.clock\nclick Room3Clock.circle2\nclick Room3Clock.circle4\n"
      "click Room3Clock.circle8\nclick Room3Clock.circle1\nclick Room3Clock.circle6\n");
  auto clock = scene<Room3Clock>(3);
  EXPECT_FALSE(clock->faceOpen->enabled());
  // A wrong run must leave the circles in place, so the player can go on pressing.
  EXPECT_TRUE(clock->circle1->enabled());

  Walker again;
  // Nine presses, 2 4 8 1 6 2 4 8 6, end in the right four. Taken in separate groups of four they
  // would be 2 4 8 1, then 6 2 4 8 and a lone 6, and the clock would stay shut, so the check has
  // to slide along by one press at a time.
  auto result = again.run(std::string("room 3\nclick Room3Main.clock\n") +
                          "click Room3Clock.circle2\nclick Room3Clock.circle4\nclick Room3Clock.circle8\n"
                          "click Room3Clock.circle1\nclick Room3Clock.circle6\n"
                          "click Room3Clock.circle2\nclick Room3Clock.circle4\nclick Room3Clock.circle8\n"
                          "click Room3Clock.circle6\nexpect message Room3Clock.faceOpen.show\n");
  ASSERT_TRUE(result.ok) << result.reason;
  clock = std::dynamic_pointer_cast<Room3Clock>(again.room()->scenes()[3]);
  // With the face open all the circles are gone, so no further press can be entered.
  for (const auto& circle : clock->circleCollection) EXPECT_FALSE(circle->enabled()) << circle->name();
  auto main = std::dynamic_pointer_cast<Room3Main>(again.room()->scenes()[1]);
  EXPECT_TRUE(main->faceOpen->enabled());
}

TEST_F(Room3Test, TheOpenFaceWantsTheGearAndTheDoorTheKey) {
  // The open face clicked with nothing and with the letter opener: recorded, nothing changes.
  auto result =
      walk("room 3\nclick Room3Main.table\nclick Room3Table.stuff\nclick Room3Table.letterOpener\nback\n" +
           faceOpened.substr(7) +
           "click Room3Clock.faceOpen\nitem letterOpener\nclick Room3Clock.faceOpen\n"
           "expect message Room3Clock.faceOpen.used.letterOpener\n");
  // The table takes four inputs with its back and opening the clock takes five, since substr(7)
  // cuts off the seven characters of the room line. The click, the item and the second click bring
  // the sum to 12, so both refused clicks are counted.
  EXPECT_EQ(result.inputs, 12);
  auto clock = scene<Room3Clock>(3);
  EXPECT_TRUE(clock->faceOpen->enabled());
  EXPECT_FALSE(clock->gearPlaced->enabled());
  EXPECT_FALSE(clock->key->enabled());
  // The refusal neither uses up the letter opener nor loses it.
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"letterOpener"}));

  // The closed door with the letter in hand stays shut and keeps the letter.
  Walker door;
  result = door.run(
      "room 3\nclick Room3Main.upstairs\nclick Room3Upstairs.letter\nitem letter\n"
      "click Room3Upstairs.closedDoor\nexpect message Room3Upstairs.closedDoor.used.letter\n");
  ASSERT_TRUE(result.ok) << result.reason;
  auto upstairs = std::dynamic_pointer_cast<Room3Upstairs>(door.room()->scenes()[6]);
  EXPECT_TRUE(upstairs->closedDoor->enabled());
  EXPECT_FALSE(upstairs->doorOpen->enabled());
  EXPECT_TRUE(door.room()->inventory()->hasItem(
      std::dynamic_pointer_cast<Room3Items>(door.room()->scenes()[0])->letter));
}

TEST_F(Room3Test, TheLetterLentToItsCloseUpComesBackLastAndTheSceneBelowTakesNoClicks) {
  // The steps also fix the order the test is about: the opened letter is in the inventory before
  // the gear is taken from the chest.
  const std::string opened =
      "room 3\nclick Room3Main.table\nclick Room3Table.stuff\nclick Room3Table.letterOpener\n"
      "back\nclick Room3Main.upstairs\nclick Room3Upstairs.letter\n"
      "item letter\nitem letterOpener\nexpect message Inventory.add.letterOpened\n"
      "click Room3Upstairs.chest\n" +
      chestCode + "click Room3Chest.gear\nback\n";
  // The close-up is opened twice. After the first back the letter must be in the inventory again,
  // or the second item line would have nothing to click. After the second back the chest opens as
  // usual, because no close-up lies over the scene any more.
  walk(opened +
       "item letterOpened\nback\nitem letterOpened\nexpect message SceneStack.push.Room3LetterZoom\n"
       "back\nclick Room3Upstairs.chest\nexpect message SceneStack.push.Room3Chest\n");
  // The letter was there first and yet stands behind the gear: it left the inventory for the
  // close-up and was added again at the end.
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"gear", "letterOpened"}));

  Walker showing;
  // Here the close-up is still open when the chest is clicked, so the run is meant to fail, and
  // the reason must say that something else takes the click.
  auto result = showing.run(opened + "item letterOpened\nclick Room3Upstairs.chest\n");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("takes the click"), std::string::npos) << result.reason;
  std::vector<std::string> held;
  for (const auto& item : showing.room()->inventory()->items()) held.push_back(item->name());
  // While the close-up shows the letter the inventory does not hold it, so the gear is alone.
  EXPECT_EQ(held, (std::vector<std::string>{"gear"}));
}

TEST_F(Room3Test, TheWholeWalkLeavesTheMainViewWithThePlacedGear) {
  auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room3.walk");
  ASSERT_TRUE(text);
  walk(*text);
  auto main = scene<Room3Main>(1);
  EXPECT_TRUE(main->stuffMoved->enabled());
  // The placed gear takes over from the open face: the main view must show one of the two and not
  // both.
  EXPECT_FALSE(main->faceOpen->enabled());
  EXPECT_TRUE(main->gearPlaced->enabled());
  // Whatever else the walk picked up must have left the inventory by now.
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"letterOpened"}));
}

}  // namespace
