// Room 6 beyond its walk: the refusals, the glass lock's turns, the sounds, the documents'
// tables and what the room keeps after its exit.
#include <gtest/gtest.h>

#include <functional>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room06/Room6.h"
#include "runtime/Files.h"
#include "sounds/SoundsCommon.h"

using namespace qg;

namespace {

// The room's documents by creation index, as the record codes them (code = index + 2).
struct Views {
  // Takes each document by its fixed index, so the order here must follow the order in which the
  // room creates them. The shared pointers keep the documents alive for as long as the Views
  // object exists.
  explicit Views(Room& room)
      : items(sceneOf<Room6Items>(room, 0)),
        main(sceneOf<Room6Main>(room, 1)),
        fireplace(sceneOf<Room6Fireplace>(room, 2)),
        painting(sceneOf<Room6Painting>(room, 3)),
        center(sceneOf<Room6TableCenter>(room, 4)),
        left(sceneOf<Room6TableLeft>(room, 5)),
        right(sceneOf<Room6TableRight>(room, 6)),
        upper(sceneOf<Room6Upper>(room, 7)) {}
  std::shared_ptr<Room6Items> items;
  std::shared_ptr<Room6Main> main;
  std::shared_ptr<Room6Fireplace> fireplace;
  std::shared_ptr<Room6Painting> painting;
  std::shared_ptr<Room6TableCenter> center;
  std::shared_ptr<Room6TableLeft> left;
  std::shared_ptr<Room6TableRight> right;
  std::shared_ptr<Room6Upper> upper;
};

class Room6Test : public RoomWalkTest {
 protected:
  // Hides the base walk() to return the documents along with it. The call must be qualified or it
  // would recurse, and the Views are built afterwards because they read the room the walk has
  // left.
  Views walk(const std::string& script) {
    RoomWalkTest::walk(script);
    return Views(*walker->room());
  }
};

const std::string TO_UPPER_WITH_TWEEZERS =
    "room 6\nclick Room6Main.centertable\nclick Room6TableCenter.tweezers\nback\n"
    "click Room6Main.painting\nclick Room6Painting.laddersStart\nback\n"
    "item ladders\nclick Room6Main.placeLadders\nclick Room6Main.ladders\n";
// The knife is used on the painting to get the rubber tape, and selecting the fork and then the
// ribbon joins them into the slingshot, still unloaded.
const std::string WITH_SLINGSHOT =
    "room 6\nclick Room6Main.lefttable\nclick Room6TableLeft.knife\nclick Room6TableLeft.fork\nback\n"
    "click Room6Main.painting\nitem knife\nclick Room6Painting.knife\nclick Room6Painting.rubberTape\nback\n"
    "item fork\nitem ribbon\n";
const std::string DIALS_SHOWN =
    "room 6\nclick Room6Main.fireplace\nclick Room6Fireplace.diamond2\nback\n"
    "click Room6Main.centertable\nclick Room6TableCenter.tweezers\nback\n"
    "click Room6Main.fireplace\nitem tweezers\nclick Room6Fireplace.corkscrew\nback\n"
    "click Room6Main.righttable\nitem corkscrew\nclick Room6TableRight.corkscrew\n";

// Writes the line the given number of times, each with its own newline. Zero times gives an empty
// string, which adds nothing to a script.
std::string repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}

TEST_F(Room6Test, TheLockedDoorRefusesEveryItemButTheKeyAndKeepsIt) {
  // The tweezers are selected on purpose, so this tries a wrong item rather than an empty hand.
  // Both views of the door must stay locked.
  auto v = walk(TO_UPPER_WITH_TWEEZERS + "item tweezers\nclick Room6Upper.lockedDoor\n");
  EXPECT_TRUE(holds(v.items->tweezers));
  EXPECT_TRUE(v.upper->lockedDoor->enabled());
  EXPECT_FALSE(v.main->doorUnlocked->enabled());
  EXPECT_FALSE(v.upper->doorUnlocked->enabled());
}

TEST_F(Room6Test, TheUnloadedSlingshotLeavesTheChandelierWhole) {
  // A refused shot must not use up the slingshot, and the crystal must not appear on the centre
  // table.
  auto v = walk(WITH_SLINGSHOT + "item slingshot\nclick Room6Main.chandelier\n");
  EXPECT_TRUE(holds(v.items->slingshot));
  EXPECT_TRUE(v.main->chandelier->enabled());
  EXPECT_FALSE(v.main->chandelierCut->enabled());
  EXPECT_FALSE(v.center->crystalDropped->enabled());
}

TEST_F(Room6Test, TheDialsTakeNoClicksUntilThePotionIsOpened) {
  // Calls the walker directly, because this script is meant to fail and the test needs the reason
  // it gives.
  auto result = walker->run("room 6\nclick Room6Main.righttable\nclick Room6TableRight.lock1\n");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("nothing takes the click"), std::string::npos) << result.reason;
}

TEST_F(Room6Test, ADialTurnedPastItsLastSymbolShowsItsFirstAgain) {
  // Dial 1 has three symbols and starts on the first, so three clicks go to s2, to s3 and back to
  // s1.
  auto v = walk(DIALS_SHOWN + repeat("click Room6TableRight.lock1", 3));
  EXPECT_TRUE(v.right->lock1_s1->enabled());
  EXPECT_FALSE(v.right->lock1_s2->enabled());
  EXPECT_FALSE(v.right->lock1_s3->enabled());
  EXPECT_FALSE(v.right->specialGlass->enabled());
}

TEST_F(Room6Test, TheLockSolvesOnTheClickThatCompletesTheSetInAnyOrder) {
  // Eight clicks turn dial 3 to its seventh symbol, dial 2 to its second and dial 1 to its second.
  // Dial 1 needs its third, so the lock is one click short.
  const std::string eight = DIALS_SHOWN + repeat("click Room6TableRight.lock3", 6) +
                            "click Room6TableRight.lock2\nclick Room6TableRight.lock1\n";
  auto before = walk(eight);
  EXPECT_FALSE(before.right->specialGlass->enabled());
  EXPECT_TRUE(before.right->lock1->enabled());

  // The second run has its own walker and plays the whole script again with the ninth click added,
  // so it owes nothing to the first run.
  Walker fresh;
  auto result = fresh.run(eight + "click Room6TableRight.lock1\n");
  ASSERT_TRUE(result.ok) << result.reason;
  Views v(*fresh.room());
  EXPECT_TRUE(v.right->specialGlass->enabled());
  EXPECT_TRUE(v.main->specialGlassBackground->enabled()) << "follows the right table's";
  // Solving the lock disables all the dials, so the set cannot be turned away again.
  for (const auto& dial : v.right->lockCollection) EXPECT_FALSE(dial->enabled()) << dial->name();
}

TEST_F(Room6Test, AfterTheExitTheHallKeepsEveryChange) {
  auto v = walk(fullWalk(6));
  for (const auto& shown : {v.main->chandelierCut, v.main->ladders, v.main->rubbertapeCut, v.main->potionOpen,
                            v.main->specialGlassBackground, v.main->doorUnlocked, v.upper->doorUnlocked})
    EXPECT_TRUE(shown->enabled()) << shown->name();
  for (const auto& hidden : {v.main->laddersStart, v.main->placeLadders, v.painting->laddersStart,
                             v.right->lock1, v.right->lock2, v.right->lock3})
    EXPECT_FALSE(hidden->enabled()) << hidden->name();
  EXPECT_TRUE(walker->room()->inventory()->items().empty());
}

// Each click is stored as a pair, view code and object index. In 3, 16, 6, 1 the views are
// Room6Main (1 + 2) and Room6TableCenter (4 + 2). The last eight bytes read the same way: 9, 3 is
// lockedDoor in Room6Upper (7 + 2), 2, 7 is the key in Room6Items, then lockedDoor again, and 9, 1
// is doorUnlocked.
TEST_F(Room6Test, TheRecordCodesTheViewsAndObjectsByTheirIndices) {
  walk(fullWalk(6));
  const auto& record = walker->room()->replay();
  // Stops the test on a short record, since the slices below step six bytes from the start and
  // eight from the end.
  ASSERT_GE(record.size(), 12u);
  // Version 1, format 2, then the centre table from the hall and the tweezers.
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 6),
            (std::vector<uint8_t>{1, 2, 3, 16, 6, 1}));
  // The door refused, the key from the inventory, the door, the exit.
  EXPECT_EQ(std::vector<uint8_t>(record.end() - 8, record.end()),
            (std::vector<uint8_t>{9, 3, 2, 7, 9, 3, 9, 1}));
}

TEST_F(Room6Test, ADiamondFoundOnAnEarlierVisitIsHiddenWithoutTheFoundEvent) {
  auto v = walk("room 6\n");
  int found = 0;
  // Registered before the marking, so a found event sent by it would be counted.
  walker->room()->addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++found; });
  // Diamond 4 is the left table's diamond1; the one in the fireplace must be left alone.
  walker->room()->markDiamondAsFound(4);
  EXPECT_FALSE(v.left->diamond1->enabled());
  EXPECT_TRUE(v.fireplace->diamond2->enabled());
  EXPECT_EQ(Game::getCurAnswerState().at(1), -1) << "its step is still marked";
  EXPECT_EQ(found, 0);
}

TEST(SoundsRoom6, AnswersEachMessageWithTheFirstPatternThatFits) {
  struct Case {
    const char* message;
    const char* sound;  // "" plays nothing
  };
  // Some changes show in two views but sound in one: the unlocked door plays for Room6Main and is
  // silent for Room6Upper. Silent near twins also guard against loose patterns, as specialGlass
  // sounds and specialGlassBackground does not.
  for (const Case& c : {
           Case{"SceneStack.push.Room6Upper", "Common_LaddersWalk"},
           Case{"SceneStack.pop.Room6Upper", "Common_LaddersWalk"},
           Case{"SceneStack.push.Room6Main", "Common_WoodWalk"},
           Case{"SceneStack.pop.Room6TableRight", "Common_WoodWalk"},
           Case{"Combination.next", "Room6_GlassClick"},
           Case{"Room6TableRight.lock1_s2.show", ""},
           Case{"Room6Upper.lockedDoor.used.emptyHanded", "Common_DoorLocked"},
           Case{"Room6Upper.lockedDoor.used.glass", "Common_DoorLocked"},
           Case{"Room6Upper.lockedDoor.used.key", ""},
           Case{"Room6Main.doorUnlocked.show", "Common_WoodDoorUnlockOpen"},
           Case{"Room6Upper.doorUnlocked.show", ""},
           Case{"Room6Main.ladders.show", "Room6_LaddersPut"},
           Case{"Room6TableRight.potionOpen.show", "Room6_StoppleRemove"},
           Case{"Room6TableCenter.crystalDropped.hide", ""},
           Case{"Room6TableCenter.key.show", ""},
           Case{"Room6TableCenter.potionPoured.show", "Room6_PotionPoured"},
           Case{"Room6TableRight.specialGlass.show", "Room6_PotionReady"},
           Case{"Room6TableRight.specialGlassBackground.show", ""},
           Case{"Room6TableCenter.crystalDropped.show", "Room6_SlingshotChandalier"},
           Case{"Room6Painting.rubbertapeCut.show", "Room6_PaintingRemove"},
           Case{"Room6TableLeft.diamond1.hide", "Common_DiamondPickup"},
           Case{"room.exit.roomFinished", "Common_LevelComplete"},
       })
    EXPECT_EQ(firstSound<SoundsRoom6>(c.message), c.sound) << c.message;
  EXPECT_FALSE(SoundsRoom6().match("Inventory.add.glass")) << "left to the common catalogue";
}

TEST(Room6Documents, ObjectCountsIndicesAndCollectionsStandAsTheRecordExpects) {
  struct Count {
    std::shared_ptr<Document> document;
    size_t objects;
  };
  // The documents are built on their own, without a room. An object added or removed changes a
  // count here, a warning that indices in saved records may have moved.
  for (const Count& c :
       {Count{std::make_shared<Room6Items>(), 11}, Count{std::make_shared<Room6Main>(), 23},
        Count{std::make_shared<Room6Fireplace>(), 5}, Count{std::make_shared<Room6Painting>(), 7},
        Count{std::make_shared<Room6TableCenter>(), 6}, Count{std::make_shared<Room6TableLeft>(), 7},
        Count{std::make_shared<Room6TableRight>(), 30}, Count{std::make_shared<Room6Upper>(), 4}})
    EXPECT_EQ(c.document->allObjects().size(), c.objects) << c.document->name();

  Room6Main main;
  Room6TableRight right;
  Room6Upper upper;
  EXPECT_EQ(main.ladders->index, 1);
  EXPECT_EQ(main.chandelier->index, 12);
  EXPECT_EQ(main.placeLadders->index, 18);
  // The dials are numbered backwards among the objects, lock3 at 2, lock2 at 12 and lock1 at 19,
  // although lockCollection runs 1, 2, 3.
  EXPECT_EQ(right.lock3->index, 2);
  EXPECT_EQ(right.lock2->index, 12);
  EXPECT_EQ(right.lock1->index, 19);
  EXPECT_EQ(right.specialGlass->index, 25);
  EXPECT_EQ(upper.doorUnlocked->index, 1);
  EXPECT_EQ(upper.lockedDoor->index, 3);
  EXPECT_EQ(Room6Items().key->index, 7);

  EXPECT_EQ(right.lockCollection, (Sprites{right.lock1, right.lock2, right.lock3}));
  ASSERT_EQ(right.lockCollection_sCollection.size(), 3u);
  // Within a dial the indices also run against the symbol numbers: the collection starts at
  // lock3_s1 with index 11 and ends at lock3_s8 with index 4.
  EXPECT_EQ(right.lockCollection_sCollection[2].front()->index, 11) << "lock3_s1 first";
  EXPECT_EQ(right.lockCollection_sCollection[2].back()->index, 4) << "lock3_s8 last";
  // Each true adds 1, so the sum must be exactly 1. With no correct symbol a dial could not be
  // solved, and with two it would accept more than the clue gives.
  for (const auto& symbols : right.lockCollection_sCollection) {
    int correct = 0;
    for (const auto& symbol : symbols) correct += symbol->isCorrect;
    EXPECT_EQ(correct, 1);
  }

  // Compares names in order, so moving a shared sprite within the list fails as surely as dropping
  // one.
  EXPECT_EQ(namesOf(main.sharedSprites()),
            (std::vector<std::string>{"rubbertapeCut", "laddersStart", "specialGlassBackground",
                                      "doorUnlocked", "potionOpen"}));
  EXPECT_EQ(namesOf(right.sharedSprites()),
            (std::vector<std::string>{"potionOpen", "specialGlassBackground"}));
}

}  // namespace
