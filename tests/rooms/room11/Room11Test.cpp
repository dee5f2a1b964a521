// Room 11 beyond its walk: the tile puzzle's deal, the statue lock before its block, the
// refusals, the followers, the record's codes, the sounds and the documents' tables.
#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/SceneStack.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room11/Room11.h"
#include "runtime/Files.h"
#include "sounds/SoundsCommon.h"

using namespace qg;

namespace {

// The room's documents by creation index, as the record codes them (code = index + 2).
struct Views {
  // The type named for each index must be the document created at that place, so a change in the
  // room's creation order has to be followed here. The members are shared pointers, which keep the
  // documents alive for as long as the Views object is.
  explicit Views(Room& room)
      : door(sceneOf<Room11Door>(room, 0)),
        hole(sceneOf<Room11Hole>(room, 1)),
        items(sceneOf<Room11Items>(room, 2)),
        left(sceneOf<Room11Left>(room, 3)),
        main(sceneOf<Room11Main>(room, 4)),
        minigame(sceneOf<Room11Minigame>(room, 5)),
        statue(sceneOf<Room11MinigameStatue>(room, 6)),
        right(sceneOf<Room11Right>(room, 7)) {}
  std::shared_ptr<Room11Door> door;
  std::shared_ptr<Room11Hole> hole;
  std::shared_ptr<Room11Items> items;
  std::shared_ptr<Room11Left> left;
  std::shared_ptr<Room11Main> main;
  std::shared_ptr<Room11Minigame> minigame;
  std::shared_ptr<Room11MinigameStatue> statue;
  std::shared_ptr<Room11Right> right;
};

class Room11Test : public RoomWalkTest {
 protected:
  // This hides every walk of the base class, including the form that tolerates a failing script.
  // Tests that expect a failure, or need a second play beside the first, run a Walker of their
  // own.
  Views walk(const std::string& script) {
    RoomWalkTest::walk(script);
    return Views(*walker->room());
  }
  // The stop line itself is not played: stopping at the click on slice1 leaves the click on slice0
  // as the last one recorded.
  static std::string walkUpTo(const std::string& stop) { return walkBefore(11, stop); }
  bool heardOnce(const std::string& message) { return count(message) == 1; }
};

// Gives the same line the stated number of times, each with its newline; zero gives an empty text,
// which adds no step to a walk.
std::string repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}

// A tile keeps its quarter turns as an int in data and shows them as its rotation: tile 2 is dealt
// 3, stands at 270 degrees and needs one click. The room's walk clicks each tile a fixed number of
// times, so a deal that varied would leave it unsolved.
TEST_F(Room11Test, TheTilesAreDealtTheSameQuarterTurnsInEveryPlay) {
  auto v = walk("room 11\n");
  const std::vector<int> counts = {1, 1, 3, 2, 2, 3, 3, 3, 0, 0, 2, 2, 1, 3, 0, 0, 2, 2};
  const auto& tiles = v.minigame->rotationPuzzle_sliceCollection;
  // Ends the test on a different number of tiles, since the loop indexes counts by tile.
  ASSERT_EQ(tiles.size(), counts.size());
  for (size_t k = 0; k < tiles.size(); ++k) {
    EXPECT_EQ(std::any_cast<int>(tiles[k]->data), counts[k]) << tiles[k]->name();
    EXPECT_DOUBLE_EQ(tiles[k]->rotation(), counts[k] * 90.0) << tiles[k]->name();
  }
}

// Tile 8 is dealt 0, already upright, and can still be turned: one click takes it to 1 and 90
// degrees. The view must close when the whole picture is right, not because a single tile is.
TEST_F(Room11Test, AnUprightTileTurnsAwayAtOnceAndTheViewStaysOpen) {
  auto v = walk(walkUpTo("# Every tile upright") + "click Room11Minigame.rotationPuzzle_slice8\n");
  const auto& tile = v.minigame->rotationPuzzle_slice8;
  EXPECT_EQ(std::any_cast<int>(tile->data), 1);
  EXPECT_DOUBLE_EQ(tile->rotation(), 90.0);
  EXPECT_TRUE(heardOnce("Room11Minigame.rotationPuzzle_slice8.used.emptyHanded"));
  // The last record is the view on top of the stack, so this shows that the minigame has not been
  // closed.
  EXPECT_EQ(walker->room()->sceneStack()->records().back().name, "Room11Minigame");
  EXPECT_TRUE(v.left->loweredColumn->enabled());
}

// One click sets off a fixed chain: the click is announced, the view is popped, and only then does
// the column change, so that the player sees it rise in the view beneath. Comparing the last five
// messages as a list checks their order as well as their presence.
TEST_F(Room11Test, TheClickThatSolvesTheTilesClosesTheViewAndRaisesTheColumn) {
  auto v = walk(walkUpTo("expect message Room11Left.solvedColumn.show"));
  // Guards the step back of five from the end below, which would leave the vector if fewer
  // messages had been heard.
  ASSERT_GE(heard.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(heard.end() - 5, heard.end()),
            (std::vector<std::string>{"Room11Minigame.rotationPuzzle_slice17.used.emptyHanded",
                                      "SceneStack.pop.Room11Minigame", "Room11Left.loweredColumn.hide",
                                      "Room11Left.solvedColumn.show", "Room11Left.insertLever.show"}));
  EXPECT_EQ(walker->room()->sceneStack()->records().back().name, "Room11Left");
  // The remainder by four is what counts as upright: a tile dealt 3 and clicked once passes
  // whether its data reads 4 or has been wrapped to 0.
  for (const auto& tile : v.minigame->rotationPuzzle_sliceCollection)
    EXPECT_EQ(std::any_cast<int>(tile->data) % 4, 0) << tile->name();
}

// Before the missing block is in place a dial takes the click, announces it and is recorded, but
// does not turn: no Combination.next is heard and the first symbol stays.
TEST_F(Room11Test, TheStatueDialsOnlyAnnounceTheirClicksUntilTheBlockIsSetIn) {
  auto v =
      walk("room 11\nclick Room11Main.door\nclick Room11Door.waterZoom\nclick Room11MinigameStatue.lock2\n");
  // 8 is the statue's index 6 plus 2, and 63 is the index of lock2.
  EXPECT_EQ(lastBytes(2), (std::vector<uint8_t>{8, 63}));
  EXPECT_TRUE(heardOnce("Room11MinigameStatue.lock2.used.emptyHanded"));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Combination.next"), 0);
  EXPECT_TRUE(v.statue->lock2_s1->enabled());
  EXPECT_FALSE(v.statue->lock2_s2->enabled());
  // The missing block is lock1 itself. Its symbol and bounds are enabled all the while but are its
  // children, so they come into sight when the dial does and need no switching of their own.
  EXPECT_FALSE(v.statue->lock1->enabled());
  EXPECT_TRUE(v.statue->lock1_s1->enabled()) << "shows with the dial";
  EXPECT_TRUE(v.statue->lock1_bounds->enabled());
}

// The right symbol for lock7 is its first, so it starts out solved. With eight symbols, eight
// turns bring it back to that one, and the lock stays shut because other dials are still wrong:
// lock1, for one, has to reach its eighth.
TEST_F(Room11Test, TheDialStartingRightComesBackAfterEightTurnsAndTheLockThenTakesNoClicks) {
  const std::string placed = walkUpTo("# Top 8th");
  auto v = walk(placed + repeat("click Room11MinigameStatue.lock7", 8));
  EXPECT_TRUE(v.statue->lock7_s1->enabled());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Combination.next"), 8);
  EXPECT_FALSE(v.main->crown->enabled());

  Walker fresh;
  auto solved =
      fresh.run(walkUpTo("expect message Room11Main.crown.show") + "click Room11MinigameStatue.lock2\n");
  EXPECT_FALSE(solved.ok) << "a solved dial takes no click";
  // The text sought fits both forms of refusal, the one where nothing takes the click and the one
  // where another object does, so the test does not depend on what lies under a solved dial.
  EXPECT_NE(solved.reason.find("takes the click"), std::string::npos) << solved.reason;
}

// The walk is cut before the torch is selected. An empty hand and then the axe are tried on the
// fire, each in a new play so that the first try cannot affect the second, and both must leave the
// torch unlit and both items held.
TEST_F(Room11Test, TheFireLightsOnlyTheTorch) {
  const std::string atFire = walkUpTo("item torch");
  for (const std::string& use : {std::string(), std::string("item axe\n")}) {
    Walker w;
    auto result = w.run(atFire + use + "click Room11Left.fire\n");
    ASSERT_TRUE(result.ok) << result.reason;
    Views v(*w.room());
    EXPECT_TRUE(v.left->fire->enabled()) << use;
    EXPECT_TRUE(w.room()->inventory()->hasItem(v.items->torch)) << use;
    EXPECT_TRUE(w.room()->inventory()->hasItem(v.items->axe)) << use;
    EXPECT_FALSE(w.room()->inventory()->hasItem(v.items->torchFire)) << use;
  }
}

// The torch stands for a wrong item here: it stays in the inventory, the slot stays open for the
// crown, and the door is shut both close up and in the hall.
TEST_F(Room11Test, TheCrownSlotRefusesEveryOtherItem) {
  auto v = walk(
      "room 11\nclick Room11Main.door\nclick Room11Door.torch\nitem torch\nclick Room11Door.crownSlot\n");
  EXPECT_TRUE(holds(v.items->torch));
  EXPECT_TRUE(v.door->crownSlot->enabled());
  EXPECT_FALSE(v.door->doorOpen->enabled());
  EXPECT_FALSE(v.main->doorOpen->enabled());
}

// The water is drawn in the door view and at the statue, the open door in the door view and in the
// hall. The partner takes on the new state without a message, so a listener hears each change
// once.
TEST_F(Room11Test, TheFollowersChangeWithTheirPairSilently) {
  auto v = walk(walkUpTo("# The statue lock"));
  EXPECT_FALSE(v.door->water->enabled());
  EXPECT_FALSE(v.statue->water->enabled());
  EXPECT_TRUE(heardOnce("Room11Door.water.hide"));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Room11MinigameStatue.water.hide"), 0);

  // A second play is needed because the first stops at the statue lock, long before the door
  // opens.
  Walker whole;
  ASSERT_TRUE(whole.run(walkUpTo("click Room11Door.doorOpen")).ok);
  Views end(*whole.room());
  EXPECT_TRUE(end.door->doorOpen->enabled());
  EXPECT_TRUE(end.main->doorOpen->enabled()) << "the hall shows the open door";
}

// Each case stops the walk just after one step and reads the end of the record. The solving click
// on tile 17 is 7, 19: the minigame's index 5 plus 2, and the tile's own index 17 + 2. The crown
// case holds two steps, 6, 6 in the main view and 4, 7 for the crown chosen among the items, so
// its list is four bytes long.
TEST_F(Room11Test, TheRecordCodesTheViewsAndObjectsByTheirIndices) {
  struct Case {
    const char* before;          // the walk up to this line
    std::vector<uint8_t> codes;  // the record's last bytes
  };
  for (const Case& c : {
           Case{"expect message SceneStack.push.Room11Minigame", {5, 5}},
           Case{"click Room11Minigame.rotationPuzzle_slice1", {7, 2}},
           Case{"expect message Room11Left.solvedColumn.show", {7, 19}},
           Case{"expect message Room11Door.water.hide", {3, 5}},
           Case{"expect message Room11MinigameStatue.lock1.show", {8, 84}},
           Case{"click Room11MinigameStatue.lock2", {8, 73}},
           Case{"expect message Inventory.add.crown", {6, 12}},
           Case{"click Room11Door.crownSlot", {6, 6, 4, 7}},
           Case{"expect message room.exit.roomFinished", {2, 2}},
       }) {
    Walker w;
    auto result = w.run(walkUpTo(c.before));
    ASSERT_TRUE(result.ok) << c.before << ": " << result.reason;
    const auto& record = w.room()->replay();
    ASSERT_GE(record.size(), c.codes.size());
    EXPECT_EQ(std::vector<uint8_t>(record.end() - std::ptrdiff_t(c.codes.size()), record.end()), c.codes)
        << c.before;
  }
}

// The sound of a click can depend on the item used: the fire answers the torch but not the axe or
// an empty hand, while a puzzle tile sounds the same whatever is held.
TEST(SoundsRoom11, AnswersEachMessageWithTheFirstPatternThatFits) {
  struct Case {
    const char* message;
    const char* sound;  // "" plays nothing
  };
  for (const Case& c : {
           Case{"Room11Door.doorOpen.show", "Room11_LargeDoorOpen"},
           Case{"Room11Left.loweredColumn.show", "Common_StoneHammerSmash"},
           Case{"SceneStack.push.Room11Minigame", "Common_StoneWalk"},
           Case{"SceneStack.pop.Room11MinigameStatue", "Common_StoneWalk"},
           Case{"Combination.next", "Common_StoneClick"},
           Case{"Room11MinigameStatue.lock3_s2.show", ""},
           Case{"Room11Left.solvedColumn.show", "Room11_StoneDiskRemove"},
           Case{"Room11Left.loweredColumn.hide", ""},
           Case{"Room11Left.insertLever.show", ""},
           Case{"Room11Left.fire.used.torch", "Room11_Torch"},
           Case{"Room11Left.fire.used.emptyHanded", ""},
           Case{"Room11Left.fire.used.axe", ""},
           Case{"Room11Right.coinBox.used.coin", "Room11_CoinInsertBoxOpen"},
           Case{"Room11Right.coinBox.used.hammer", ""},
           Case{"Room11Hole.darkness.hide", "Room11_Fire"},
           Case{"Room11Left.leverMoved.show", "Room11_LeverKingMove"},
           Case{"Room11Hole.tubeBroken.show", "Room11_SpearWaterLeak"},
           Case{"Room11Door.water.hide", ""},
           Case{"Room11Left.insertedLever.show", "Common_WoodenStickInsert"},
           Case{"Room11Main.crown.show", "Room11_QueenDrop"},
           Case{"Room11MinigameStatue.lock1.show", "Common_SmallStoneInsert"},
           Case{"Room11Minigame.rotationPuzzle_slice17.used.emptyHanded", "Common_SmallStoneRotate"},
           Case{"Room11Minigame.rotationPuzzle_slice0.used.crown", "Common_SmallStoneRotate"},
           Case{"Inventory.add.crown", "Common_PickUpItem"},
           Case{"room.exit.roomFinished", "Common_LevelComplete"},
       })
    EXPECT_EQ(firstSound<SoundsRoom11>(c.message), c.sound) << c.message;
  // The table above still finds a sound for this message, so the lookup there goes on to the
  // common sounds when the room's own patterns give nothing. A room pattern that caught it would
  // take the common sound's place.
  EXPECT_FALSE(SoundsRoom11().match("Inventory.add.crown")) << "left to the common catalogue";
}

// The documents are built on their own, without a room or a walk, so a moved object shows up here
// by name before it shows up as a wrong byte in a record.
TEST(Room11Documents, ObjectCountsIndicesAndSharedSpritesStandAsTheRecordExpects) {
  struct Count {
    std::shared_ptr<Document> document;
    size_t objects;
  };
  for (const Count& c :
       {Count{std::make_shared<Room11Door>(), 9}, Count{std::make_shared<Room11Hole>(), 9},
        Count{std::make_shared<Room11Items>(), 8}, Count{std::make_shared<Room11Left>(), 17},
        Count{std::make_shared<Room11Main>(), 14}, Count{std::make_shared<Room11Minigame>(), 20},
        Count{std::make_shared<Room11MinigameStatue>(), 86}, Count{std::make_shared<Room11Right>(), 8}})
    EXPECT_EQ(c.document->allObjects().size(), c.objects) << c.document->name();

  Room11Left left;
  EXPECT_EQ(left.loweredColumn->index, 5);
  EXPECT_EQ(left.insertLever->index, 12);
  EXPECT_EQ(left.brokenColumn->index, 14);
  EXPECT_EQ(left.fire->index, 16);
  Room11MinigameStatue statue;
  // The dials lie ten apart and run backwards, lock1 at 73 down to lock8 at 3.
  const std::vector<int> dialIndices = {73, 63, 53, 43, 33, 23, 13, 3};
  for (size_t d = 0; d < 8; ++d) EXPECT_EQ(statue.lockCollection[d]->index, dialIndices[d]) << d;
  EXPECT_EQ(statue.putLock->index, 84);
  EXPECT_EQ(statue.water->index, 85);
  EXPECT_EQ(Room11Door().doorOpen->index, 2);
  EXPECT_EQ(Room11Main().crown->index, 12);
  EXPECT_EQ(Room11Right().coinBox->index, 4);
  EXPECT_EQ(Room11Items().crown->index, 7);
  Room11Minigame minigame;
  for (int k = 0; k < 18; ++k) EXPECT_EQ(minigame.rotationPuzzle_sliceCollection[size_t(k)]->index, k + 2);

  // The names are compared in order, so swapping two shared sprites fails even when the set is the
  // same.
  EXPECT_EQ(namesOf(Room11Door().sharedSprites()), (std::vector<std::string>{"water", "doorOpen"}));
  EXPECT_EQ(namesOf(Room11Main().sharedSprites()), (std::vector<std::string>{"doorOpen"}));
  EXPECT_EQ(namesOf(statue.sharedSprites()), (std::vector<std::string>{"water"}));
  for (const auto& none : {namesOf(Room11Hole().sharedSprites()), namesOf(Room11Items().sharedSprites()),
                           namesOf(minigame.sharedSprites()), namesOf(Room11Right().sharedSprites()),
                           namesOf(left.sharedSprites())})
    EXPECT_TRUE(none.empty());
}

// Every dial has eight symbols, shows the first at the start and marks one as correct. Dials 1 to
// 4 draw on the pictures named for lock4 and dials 5 to 8 on those named for lock8, so a symbol
// looks the same on any dial of its row.
TEST(Room11Documents, EachStatueDialTurnsFromItsFirstSymbolThroughOneSetOfPicturesARow) {
  Room11MinigameStatue statue;
  // Counted from 1, while the loop's s counts from 0: lock1 is right at s = 7, seven clicks from
  // its start, and lock7 at s = 0 with none.
  const std::vector<int> correct = {8, 2, 3, 3, 2, 5, 1, 6};  // lock1 ... lock8
  ASSERT_EQ(statue.lockCollection_sCollection.size(), 8u);
  for (size_t d = 0; d < 8; ++d) {
    const auto& symbols = statue.lockCollection_sCollection[d];
    const std::string dial = "lock" + std::to_string(d + 1);
    const std::string set = d < 4 ? "Room11MinigameStatue_lock4_s" : "Room11MinigameStatue_lock8_s";
    ASSERT_EQ(symbols.size(), 8u) << dial;
    for (size_t s = 0; s < 8; ++s) {
      EXPECT_EQ(symbols[s]->name(), dial + "_s" + std::to_string(s + 1));
      EXPECT_EQ(symbols[s]->_itemName, set + std::to_string(s + 1)) << symbols[s]->name();
      EXPECT_EQ(symbols[s]->enabled(), s == 0) << symbols[s]->name();
      EXPECT_EQ(symbols[s]->isCorrect, int(s) + 1 == correct[d]) << symbols[s]->name();
      // Being a child of its dial is what makes a symbol appear and vanish with it, which the
      // hidden lock1 relies on.
      EXPECT_EQ(symbols[s]->parent(), statue.lockCollection[d].get());
    }
  }
}

}  // namespace
