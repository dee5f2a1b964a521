// Room 9 beyond its walk: the fire's stages and the cabinet door refusing other items,
// the cage lock's turns, the pipes' start, the potion's zoom and combinations, the
// mirrored main view, the sounds and the documents' tables.
#include <gtest/gtest.h>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/SceneStack.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room09/Room9.h"
#include "runtime/Files.h"
#include "sounds/SoundsCommon.h"

using namespace qg;

namespace {

// The room's documents by creation index, as the record codes them (code = index + 2).
struct Views {
  // The numbers are positions in the room's list of scenes, so they change if the room creates its
  // documents in another order. Those at 3, 4 and 6 are the book, the potion's zoom and the door,
  // which no test here reads through Views. The pipes, at 8, are coded 10 in the record.
  explicit Views(Room& room)
      : items(sceneOf<Room9Items>(room, 0)),
        main(sceneOf<Room9Main>(room, 1)),
        birdCage(sceneOf<Room9BirdCage>(room, 2)),
        cabinet(sceneOf<Room9Cabinet>(room, 5)),
        lock(sceneOf<Room9Lock>(room, 7)),
        pipes(sceneOf<Room9Pipes>(room, 8)),
        pot(sceneOf<Room9Pot>(room, 9)),
        wood(sceneOf<Room9Wood>(room, 10)) {}
  std::shared_ptr<Room9Items> items;
  std::shared_ptr<Room9Main> main;
  std::shared_ptr<Room9BirdCage> birdCage;
  std::shared_ptr<Room9Cabinet> cabinet;
  std::shared_ptr<Room9Lock> lock;
  std::shared_ptr<Room9Pipes> pipes;
  std::shared_ptr<Room9Pot> pot;
  std::shared_ptr<Room9Wood> wood;
};

class Room9Test : public RoomWalkTest {
 protected:
  // Hides the base class's walk so that a test gets the views of the room its script has just
  // played. The base must run first, because the room is read from the walker afterwards.
  Views walk(const std::string& script) {
    RoomWalkTest::walk(script);
    return Views(*walker->room());
  }
  // Lists the open scenes from the bottom up, so the last name is the view on screen.
  std::vector<std::string> stack() {
    std::vector<std::string> names;
    for (const auto& record : walker->room()->sceneStack()->records()) names.push_back(record.name);
    return names;
  }
};

// Ends each line with a newline, so the pieces can be joined straight into a script. Zero times
// gives an empty string.
std::string repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}

// Everything for the fire: logs, spark and blower in hand, standing at the pot.
const std::string AT_THE_POT =
    "room 9\nclick Room9Main.wood\nclick Room9Wood.rock\nclick Room9Wood.appleBox\nclick "
    "Room9Wood.logs\nback\n"
    "click Room9Main.cabinet\nclick Room9Cabinet.rockTwo\nclick Room9Cabinet.bowl\nclick "
    "Room9Cabinet.drawer\n"
    "click Room9Cabinet.blower\nback\nitem rock\nitem rockTwo\nclick Room9Main.pot\n";
// The order is the puzzle's own: logs, then spark, then blower. Until the fire is fanned the cage
// is not down, and neither the rag nor the closed cage takes a click. This string is built from
// the one above, so it has to stay below it: strings at this level are set up in the order they
// are written.
const std::string AT_THE_LOCK = AT_THE_POT +
                                "item logs\nclick Room9Pot.putLogs\nitem spark\nclick Room9Pot.logsPot\n"
                                "item blower\nclick Room9Pot.fire\nback\nclick Room9Main.birdCage\n"
                                "click Room9BirdCage.rag\nclick Room9BirdCage.cageClosed\n";
// The dials want 1, 4, 3 and 5. This sets the first three and leaves lock4 on 4, one click short,
// so that a test can choose how to go on.
const std::string CODE_BUT_THE_LAST = "click Room9Lock.lock1\n" + repeat("click Room9Lock.lock2", 4) +
                                      repeat("click Room9Lock.lock3", 3) + repeat("click Room9Lock.lock4", 4);

TEST_F(Room9Test, EachStageOfTheFireTakesOnlyItsOwnItemAndKeepsAnyOther) {
  // The spark comes from combining the two rocks in AT_THE_POT. It and the blower are both tried
  // where the logs belong, and neither may be used up.
  auto v = walk(AT_THE_POT + "item spark\nclick Room9Pot.putLogs\nitem blower\nclick Room9Pot.putLogs\n");
  EXPECT_TRUE(holds(v.items->spark));
  EXPECT_TRUE(holds(v.items->blower));
  EXPECT_EQ(selected(), "blower");
  EXPECT_TRUE(v.pot->putLogs->enabled());
  EXPECT_FALSE(v.pot->logsPot->enabled());

  // The second half needs a room with no fire laid, so it plays in a walker of its own and asks
  // that room's inventory directly.
  Walker fresh;
  // The blower is tried before there is a fire and must survive. The spark then lights the logs
  // and is used up, which leaves the hand empty for the last click, so the fire stays unfanned.
  auto result =
      fresh.run(AT_THE_POT + "item logs\nclick Room9Pot.putLogs\nitem blower\nclick Room9Pot.logsPot\n" +
                "item spark\nclick Room9Pot.logsPot\nclick Room9Pot.fire\n");
  ASSERT_TRUE(result.ok) << result.reason;
  Views w(*fresh.room());
  EXPECT_TRUE(fresh.room()->inventory()->hasItem(w.items->blower));
  EXPECT_TRUE(w.pot->fire->enabled()) << "an empty hand fans nothing";
  EXPECT_TRUE(w.main->fire->enabled()) << "the main view shows the first fire";
  EXPECT_FALSE(w.pot->cageDown->enabled());
  EXPECT_FALSE(w.birdCage->rag->enabled());
}

TEST_F(Room9Test, TheFannedFireLowersTheCageInEveryViewAndPutsOutTheMainViewsFire) {
  auto v = walk(AT_THE_POT + "item logs\nclick Room9Pot.putLogs\nitem spark\nclick Room9Pot.logsPot\n" +
                "item blower\nclick Room9Pot.fire\n");
  // One click has to reach three views. Several of these sprites bear the same name in different
  // documents, so a failure prints the document's name too.
  for (const auto& shown : {v.pot->fireStrong, v.pot->cageDown, v.main->cageDown, v.birdCage->cageDown,
                            v.birdCage->rag, v.main->rag})
    EXPECT_TRUE(shown->enabled()) << shown->documentName << "." << shown->name();
  EXPECT_FALSE(v.main->fire->enabled());
  EXPECT_FALSE(v.birdCage->cageClosed->enabled());
  // The rocks became the spark, and logs, spark and blower were each used at their stage. The
  // bowl, which no step of the fire needs, is what remains.
  EXPECT_EQ(walker->room()->inventory()->items(), (Sprites{v.items->bowl})) << "the fire used up the rest";
}

TEST_F(Room9Test, TheCageShowsNothingToClickBeforeTheFireIsFanned) {
  // The view itself opens, but the rag is not enabled yet, so the script must stop at its last
  // click. The walker is run directly because that failure is the expected result.
  auto result = walker->run("room 9\nclick Room9Main.birdCage\nclick Room9BirdCage.rag\n");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("nothing takes the click"), std::string::npos) << result.reason;
}

TEST_F(Room9Test, TheCabinetDoorRefusesEveryItemButTheKey) {
  // The door is tried with an empty hand and then with the bowl. The open cabinet must stay hidden
  // in the main view as well as here, as both show it.
  auto v = walk(
      "room 9\nclick Room9Main.cabinet\nclick Room9Cabinet.bowl\nclick Room9Cabinet.cabinetDoor\n"
      "item bowl\nclick Room9Cabinet.cabinetDoor\n");
  EXPECT_TRUE(holds(v.items->bowl));
  EXPECT_TRUE(v.cabinet->cabinetDoor->enabled());
  EXPECT_FALSE(v.cabinet->openCabinet->enabled());
  EXPECT_FALSE(v.main->openCabinet->enabled());
}

TEST_F(Room9Test, ADialTurnedPastItsDigitNeedsAFullTurnAndTheSolvedLockIsGoneForGood) {
  // lock1 already stands on its digit, 1. Ten more clicks go once round its ten symbols and end on
  // s2 again, and since lock4 is still one short the cage stays shut throughout.
  auto v = walk(AT_THE_LOCK + CODE_BUT_THE_LAST + repeat("click Room9Lock.lock1", 10));
  EXPECT_TRUE(v.lock->lock1_s2->enabled()) << "ten turns bring the dial round to 1 again";
  EXPECT_TRUE(v.lock->lock4_s5->enabled());
  EXPECT_FALSE(v.birdCage->key->enabled());

  Walker fresh;
  auto result = fresh.run(AT_THE_LOCK + CODE_BUT_THE_LAST + "click Room9Lock.lock4\n");
  ASSERT_TRUE(result.ok) << result.reason;
  Views solved(*fresh.room());
  // The script ends on the dial's click with no "back" after it, so the bird cage can be on top
  // only if solving the lock closed its view.
  EXPECT_EQ(fresh.room()->sceneStack()->records().back().name, "Room9BirdCage") << "the lock pops itself";
  EXPECT_FALSE(solved.birdCage->cageClosed->enabled());
  EXPECT_TRUE(solved.birdCage->feather->enabled());
  // With the mouse off, the dials can't be turned away from the solved code.
  for (const auto& dial : solved.lock->lockCollection) EXPECT_FALSE(dial->mouseEnabled()) << dial->name();
}

// Solved, each element stands in the slot of its own number. Here slot 1 holds element4, slot 4
// element5, slot 5 element2, slot 2 element3 and slot 3 element1, which closes the ring. No
// element starts at home, and a ring of five takes at least four swaps.
TEST_F(Room9Test, ThePipesStartAsOneCycleOfFive) {
  auto v = walk("room 9\n");
  // Left to right: element4, element3, element1, element5, element2.
  const std::vector<std::pair<SpritePtr, double>> starts = {{v.pipes->element4, 274},
                                                            {v.pipes->element3, 381},
                                                            {v.pipes->element1, 493},
                                                            {v.pipes->element5, 604},
                                                            {v.pipes->element2, 719}};
  for (const auto& [element, x] : starts) EXPECT_DOUBLE_EQ(element->x(), x) << element->name();
  EXPECT_DOUBLE_EQ(v.pipes->element4->y(), 427);
  EXPECT_DOUBLE_EQ(v.pipes->element1->y(), 429);
  // The hit areas are checked apart from the pictures because their offsets differ: element4's
  // starts 12 to the left of it and element2's 11.
  EXPECT_DOUBLE_EQ(v.pipes->element4->hitArea()->x(), 262);
  EXPECT_DOUBLE_EQ(v.pipes->element2->hitArea()->x(), 708);
}

TEST_F(Room9Test, OnlyThePreviousStepCombinesAndThePoppedZoomGivesThePotionBack) {
  auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room9.walk");
  ASSERT_TRUE(text);
  // Cuts the recorded walk just before the bowl is first picked. The newline keeps "item
  // bowlFeather" from matching. If the line were absent, find would give npos and the whole walk
  // would be played, so this test depends on the wording of the walk.
  const std::string upToPotion = text->substr(0, text->find("item bowl\n"));

  // The mixture goes bowl, feather, rat's tail, glass. Here the tail follows the bowl, so no
  // neighbouring pair fits and all four items must still be there.
  auto v = walk(upToPotion + "item bowl\nitem ratTail\nitem feather\nitem fullGlass\n");
  EXPECT_EQ(selected(), "fullGlass") << "each pair out of order only moves the selection";
  for (const auto& item : {v.items->bowl, v.items->feather, v.items->ratTail, v.items->fullGlass})
    EXPECT_TRUE(holds(item)) << item->name();

  Walker fresh;
  // Each result is selected before the next ingredient. Selecting the finished potion opens its
  // zoom, and "back" closes it, after which the potion must be in the inventory again and the main
  // view on top.
  auto result = fresh.run(upToPotion +
                          "item bowl\nitem feather\nitem bowlFeather\nitem ratTail\nitem bowlRatFeather\n"
                          "item fullGlass\nitem bowlMagicZoom\nback\n");
  ASSERT_TRUE(result.ok) << result.reason;
  Views w(*fresh.room());
  EXPECT_EQ(fresh.room()->inventory()->items(), (Sprites{w.items->bowlMagicZoom}));
  EXPECT_EQ(fresh.room()->sceneStack()->records().back().name, "Room9Main");
}

TEST_F(Room9Test, TheDoorViewHidesTheBackButtonOverTheZoom) {
  auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room9.walk");
  ASSERT_TRUE(text);
  // Stops just before the hole is clicked, with the door lying over the zoom. Both are still on
  // the stack, as the zoom was never popped.
  walk(text->substr(0, text->find("click Room9Door.hole")));
  EXPECT_FALSE(walker->room()->backButton()->visible());
  EXPECT_EQ(stack(), (std::vector<std::string>{"Room9Main", "Room9BowlMagicZoom", "Room9Door"}));
  // Popping the zoom is what gives the potion back, and that has not happened here.
  EXPECT_TRUE(walker->room()->inventory()->items().empty()) << "the potion never returns";
}

TEST_F(Room9Test, ADiamondFoundOnAnEarlierVisitIsHiddenWithoutTheFoundEvent) {
  auto v = walk("room 9\n");
  int found = 0;
  // Listens before the marking, so that a found event would raise the count. The step marked for
  // this diamond is the one at index 0.
  walker->room()->addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++found; });
  walker->room()->markDiamondAsFound(7);
  EXPECT_FALSE(v.wood->diamond->enabled());
  EXPECT_EQ(Game::getCurAnswerState().at(0), -1) << "its step is still marked";
  EXPECT_EQ(found, 0);
}

TEST(SoundsRoom9, AnswersEachMessageWithTheFirstPatternThatFits) {
  struct Case {
    const char* message;
    const char* sound;  // "" plays nothing
  };
  // One action can send many messages, and the table shows which of them carries the sound.
  // Fanning the fire shows the strong fire, the lowered cage and the rag, but only the rag's
  // message plays the bellows. Likewise the door and the zoom have sounds of their own where other
  // scenes sound like steps.
  for (const Case& c : {
           Case{"SceneStack.push.Room9Main", "Common_StoneWalk"},
           Case{"SceneStack.pop.Room9Lock", "Common_StoneWalk"},
           Case{"SceneStack.push.Room9Wood", "Common_StoneWalk"},
           Case{"SceneStack.push.Room9Door", "Room9_HumanToMouse"},
           Case{"SceneStack.push.Room9BowlMagicZoom", "Common_GenericItemZoom"},
           Case{"SceneStack.pop.Room9BowlMagicZoom", ""},
           Case{"Combination.next", "Common_MetalClick"},
           Case{"Room9BirdCage.rag.hide", "Room9_ClothRemove"},
           Case{"Room9BirdCage.rag.show", "Room9_BellowsFire"},
           Case{"Room9Pot.fire.hide", ""},
           Case{"Room9Pot.fireStrong.show", ""},
           Case{"Room9Pot.cageDown.show", ""},
           Case{"Room9Pot.fire.show", "Room9_BonfireStone"},
           Case{"Room9Pot.logsPot.show", "Room9_PlaceLogs"},
           Case{"Room9BirdCage.cageClosed.hide", "Room9_BirdCageOpen"},
           Case{"Room9Cabinet.cabinetDoor.used.emptyHanded", "Room9_CabinetLocked"},
           Case{"Room9Cabinet.cabinetDoor.used.spark", "Room9_CabinetLocked"},
           Case{"Room9Cabinet.cabinetDoor.used.key", ""},
           Case{"Room9Cabinet.openCabinet.show", "Room9_CabinetUnlockOpen"},
           Case{"Room9Cabinet.openDrawer.show", "Room9_MoveBooks"},
           Case{"Room9Pipes.swap.element4.element3", "Room9_PotSwap"},
           Case{"Room9Pipes.marker.show", ""},
           Case{"Room9Pipes.fullGlass.show", "Room9_GlassLiquid"},
           Case{"Room9Wood.appleBoxMoved.show", "Room9_WoodBucketMove"},
           Case{"Room9Wood.diamond.hide", "Common_DiamondPickup"},
           Case{"room.exit.roomFinished", "Common_LevelComplete"},
       })
    EXPECT_EQ(firstSound<SoundsRoom9>(c.message), c.sound) << c.message;
  // A message that fits no pattern gives an empty result and not a silent sound.
  EXPECT_FALSE(SoundsRoom9().match("Inventory.add.key")) << "left to the common catalogue";
}

// Recorded clicks name an object by its index, so adding, removing or moving one makes older
// records click something else. The documents are built here without a room, as their tables stand
// from construction.
TEST(Room9Documents, ObjectCountsIndicesCollectionsAndPairsStandAsTheRecordExpects) {
  struct Count {
    std::shared_ptr<Document> document;
    size_t objects;
  };
  for (const Count& c :
       {Count{std::make_shared<Room9Items>(), 13}, Count{std::make_shared<Room9Main>(), 21},
        Count{std::make_shared<Room9BirdCage>(), 10}, Count{std::make_shared<Room9Book>(), 1},
        Count{std::make_shared<Room9BowlMagicZoom>(), 1}, Count{std::make_shared<Room9Cabinet>(), 12},
        Count{std::make_shared<Room9Door>(), 3}, Count{std::make_shared<Room9Lock>(), 49},
        Count{std::make_shared<Room9Pipes>(), 17}, Count{std::make_shared<Room9Pot>(), 8},
        Count{std::make_shared<Room9Wood>(), 8}})
    EXPECT_EQ(c.document->allObjects().size(), c.objects) << c.document->name();

  // The dials are created from lock4 to lock1, twelve objects apart, and lock1_s1 comes last, at
  // 48 of 49. The collection runs the other way, from lock1, so a place in it can't be used to
  // work out an index.
  Room9Lock lock;
  EXPECT_EQ(lock.lock4->index, 1);
  EXPECT_EQ(lock.lock3->index, 13);
  EXPECT_EQ(lock.lock2->index, 25);
  EXPECT_EQ(lock.lock1->index, 37);
  EXPECT_EQ(lock.lock1_s1->index, 48);
  EXPECT_EQ(lock.lockCollection, (Sprites{lock.lock1, lock.lock2, lock.lock3, lock.lock4}));
  ASSERT_EQ(lock.lockCollection_sCollection.size(), 4u);
  // Symbol sK reads K - 1, so these four names spell 1, 4, 3, 5.
  const std::vector<std::string> correct = {"lock1_s2", "lock2_s5", "lock3_s4", "lock4_s6"};
  for (size_t d = 0; d < 4; ++d) {
    const auto& symbols = lock.lockCollection_sCollection[d];
    ASSERT_EQ(symbols.size(), 10u);
    EXPECT_EQ(symbols.front()->name(), "lock" + std::to_string(d + 1) + "_s1");
    for (const auto& symbol : symbols) {
      // Compared for all ten symbols, so a second correct one on the same dial fails as surely as
      // a missing one.
      EXPECT_EQ(symbol->isCorrect, symbol->name() == correct[d]) << symbol->name();
      // The first six characters are the dial's prefix, such as "lock2_". Without it lock2_s5
      // becomes "s5", and its picture is lock4's s5.
      EXPECT_EQ(symbol->_itemName, "Room9Lock_lock4_" + symbol->name().substr(6));
    }
  }

  Room9Pipes pipes;
  EXPECT_EQ(pipes.element5->index, 1);
  EXPECT_EQ(pipes.element1->index, 9);
  EXPECT_EQ(pipes.marker->index, 12);
  EXPECT_EQ(pipes.fullGlass->index, 15);
  // element5 has the lowest index of the objects checked here, yet the collection starts with
  // element1, so it follows the elements' numbers and not their creation.
  EXPECT_EQ(pipes.elementCollection.front(), pipes.element1);
  EXPECT_EQ(Room9Items().key->index, 12);
  EXPECT_EQ(Room9Main().book->index, 20);
  EXPECT_EQ(Room9Cabinet().cabinetDoor->index, 11);
  // This sprite borrows the background's picture under a name of its own, so renaming that asset
  // affects both.
  EXPECT_EQ(Room9BirdCage().cageUp->_itemName, "Room9BirdCage_background");

  // The order is compared as well as the names. The main view's ten are just the names listed by
  // the four close views below, so a sprite newly shared with one of them belongs in both lists.
  // cageDown stands in three: here, at the cage and at the pot.
  EXPECT_EQ(namesOf(Room9Main().sharedSprites()),
            (std::vector<std::string>{"rock", "openDrawer", "logs", "rockTwo", "bowl", "appleBox",
                                      "openCabinet", "cageDown", "fire", "rag"}));
  EXPECT_EQ(namesOf(Room9Cabinet().sharedSprites()),
            (std::vector<std::string>{"bowl", "rockTwo", "openCabinet", "openDrawer"}));
  EXPECT_EQ(namesOf(Room9Wood().sharedSprites()), (std::vector<std::string>{"appleBox", "logs", "rock"}));
  EXPECT_EQ(namesOf(Room9BirdCage().sharedSprites()), (std::vector<std::string>{"cageDown", "rag"}));
  EXPECT_EQ(namesOf(Room9Pot().sharedSprites()), (std::vector<std::string>{"fire", "cageDown"}));
}

}  // namespace
