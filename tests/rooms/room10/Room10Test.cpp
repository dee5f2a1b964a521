// Room 10 beyond its walk: the needle sequence's last four presses, the book's pages, the
// hard memory game's misses and its turn-back, the matchbox's start, the refusals, the
// record's codes, the documents' tables and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room10/Room10.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "sounds/SoundsCommon.h"

using namespace qg;

namespace {

// Up onto the table: needle and thread taken, the trap set off with the twig.
const std::string TO_TABLE =
    "room 10\n"
    "click Room10Main.corner\nclick Room10Corner.needle\nclick Room10Corner.threads\nback\n"
    "click Room10Main.mousetrap\nclick Room10Mousetrap.twig\nitem thread\nclick Room10Mousetrap.threads\n"
    "item twig\nclick Room10Mousetrap.launch\nclick Room10Mousetrap.threadsSolved\n";

// From the table, the matchbox opened and the match struck.
const std::string TO_BURNING_MATCH =
    TO_TABLE +
    "click Room10Table.matchsticks\n"
    "click Room10Matchsticks.puzzle_slice0\nclick Room10Matchsticks.puzzle_slice0\n"
    "click Room10Matchsticks.puzzle_slice0\nclick Room10Matchsticks.puzzle_slice1\n"
    "click Room10Matchsticks.puzzle_slice1\nclick Room10Matchsticks.puzzle_slice3\n"
    "click Room10Matchsticks.puzzle_slice4\nclick Room10Matchsticks.puzzle_slice4\n"
    "click Room10Matchsticks.puzzle_slice5\nclick Room10Matchsticks.puzzle_slice5\n"
    "click Room10Matchsticks.takeMatches\nitem matchstick\nclick Room10Matchsticks.lightMatchstick\nback\n";

// At the bottle with the needle in: the buttons show.
const std::string TO_BUTTONS = TO_BURNING_MATCH +
                               "click Room10Table.potion\nitem matchstickBurned\nclick Room10Bottle.seal\n"
                               "item needle\nclick Room10Bottle.placeNeedle\n";

// Writes one click line for each number, each ended by a newline, so the result can follow a
// prefix that ends in one and more steps can follow it. presses({2, 4}) gives "click
// Room10Bottle.button2" and "click Room10Bottle.button4" on two lines.
std::string presses(std::initializer_list<int> buttons) {
  std::string text;
  for (int b : buttons) text += "click Room10Bottle.button" + std::to_string(b) + "\n";
  return text;
}

// Its helpers look into the room of the latest walk, so a test walks first and fetches the scenes
// again after another walk. A test may walk several times, and its message counts are expected to
// start afresh with each walk.
class Room10Test : public RoomWalkTest {
 protected:
  void SetUp() override {
    RoomWalkTest::SetUp();
    freshRooms = true;
  }

  // The cast is to a reference, so a walk that ended in another room throws std::bad_cast here
  // instead of yielding a null pointer.
  Room10& room() { return dynamic_cast<Room10&>(*walker->room()); }
  // The numbers here and in the tests are places in the room's scene order, which
  // ScenesKeepTheirOrderObjectCountsAndSharedPictures pins: the bottle is 3, the cards 4, the
  // table 7.
  Room10Bottle& bottle() { return *scene<Room10Bottle>(3); }
  Room10Cards& cards() { return *scene<Room10Cards>(4); }

  // A press and release at the centre of a card's region, without waiting afterwards.
  void clickAtOnce(const SpritePtr& card) {
    // Time stands still between two calls of this helper, which lets a test put a second or third
    // click inside a turn-back that is still running.
    rt::Stage& stage = rt::Runtime::get().stage();
    // The bounds are asked for in the stage's own coordinates because the mouse calls below take
    // stage positions; bounds relative to the card's parent would miss the card.
    rt::Rectangle r = card->getBounds(&stage);
    stage.mouseDown(r.x + r.width / 2, r.y + r.height / 2);
    stage.mouseUp(r.x + r.width / 2, r.y + r.height / 2);
  }
};

}  // namespace

struct NeedleCase {
  // Must not be empty: the test reads back() to learn which needle has to show at the end.
  std::vector<int> buttons;  // by number, 1 to 4
  bool completes;
};

// The bottle turns once the latest four presses read 2, 4, 3, 1. In 2, 4, 3, 2, 4, 3, 1 the fourth
// press is wrong yet also begins the run that succeeds, so a lock that threw away the wrong press
// along with its progress would fail that case. In 2, 2, 4, 3, 1 the second 2 has to count as a
// new start in the same way, and 4, 3, 1 is one press short.
TEST_F(Room10Test, TheNeedleSequenceCompletesOnTheLastFourPressesWhateverCameBefore) {
  for (const NeedleCase& c : {
           NeedleCase{{2, 4, 3, 1}, true},
           NeedleCase{{1, 2, 4, 3, 1}, true},
           NeedleCase{{2, 2, 4, 3, 1}, true},
           NeedleCase{{2, 4, 3, 2}, false},
           NeedleCase{{2, 4, 3, 2, 4, 3, 1}, true},
           NeedleCase{{4, 3, 1}, false},
       }) {
    std::string script = TO_BUTTONS;
    // presses takes an initializer list, which a vector cannot become, so the buttons are passed
    // one by one.
    for (int b : c.buttons) script += presses({b});
    walk(script);
    // The shared prefix is cut off, so a failure names just the presses of its own case.
    SCOPED_TRACE(script.substr(TO_BUTTONS.size()));
    EXPECT_EQ(bottle().bottleTurned->enabled(), c.completes);
    EXPECT_EQ(bottle().solved->enabled(), c.completes);
    // The standing bottle on the table is the counterpart of the turned one: it leaves the table
    // exactly when the sequence completes.
    EXPECT_EQ(scene<Room10Table>(7)->bottleUp->enabled(), !c.completes);
    for (const auto& button : bottle().buttonCollection) EXPECT_EQ(button->enabled(), !c.completes);
    // Exactly one needle shows: the last pressed button's.
    for (size_t k = 0; k < 4; ++k)
      EXPECT_EQ(bottle().needleCollection[k]->enabled(), int(k) + 1 == c.buttons.back()) << k;
    // This is the picture from before the first press, and the first press takes it away even when
    // the sequence comes to nothing.
    EXPECT_FALSE(bottle().needleInserted->enabled());
    // The first three cases all complete, so an expected count of 1 in each holds because the
    // messages of the walk before are not carried over.
    EXPECT_EQ(count("Room10Bottle.solved.show"), c.completes ? 1 : 0);
  }
}

// The first press swaps the inserted needle for needle1. A second press on button 1 finds its
// needle already there, so neither a show nor a hide may be announced; hiding and showing it again
// would leave the same picture but send needless messages, which the counts catch. A press on
// button 3 then proves that a real change still swaps the two.
TEST_F(Room10Test, APressOnTheShownNeedlesButtonChangesNoPicture) {
  walk(TO_BUTTONS + presses({1}));
  EXPECT_EQ(count("Room10Bottle.needleInserted.hide"), 1);
  walk(TO_BUTTONS + presses({1, 1}));
  EXPECT_EQ(count("Room10Bottle.needle1.show"), 1);
  EXPECT_EQ(count("Room10Bottle.needle1.hide"), 0);
  EXPECT_EQ(count("Room10Bottle.needleInserted.hide"), 1);
  walk(TO_BUTTONS + presses({1, 3}));
  EXPECT_FALSE(bottle().needle1->enabled());
  EXPECT_TRUE(bottle().needle3->enabled());
}

// The first four presses complete the sequence and the fifth has nowhere to land. Passing false to
// walk lets the script fail and hands back the result, so the test can read the reason. The count
// of one shows that the extra press did not solve the bottle again.
TEST_F(Room10Test, AfterTheSequenceTheButtonsTakeNoClicks) {
  auto result = walk(TO_BUTTONS + presses({2, 4, 3, 1, 1}), false);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("button1: nothing takes the click"), std::string::npos) << result.reason;
  EXPECT_EQ(count("Room10Bottle.solved.show"), 1);
}

// The bottle opens in layers: the seal covers the slot and the slot covers the buttons. Cutting
// TO_BURNING_MATCH before its "item matchstick" leaves a match taken but not struck and the
// matchbox view still open, which is why the added steps begin with "back".
TEST_F(Room10Test, TheSlotAndTheButtonsWaitForTheSealAndTheNeedle) {
  // The unlit match on the seal burns nothing and stays.
  walk(TO_BURNING_MATCH.substr(0, TO_BURNING_MATCH.find("item matchstick")) +
       "back\nclick Room10Table.potion\nitem matchstick\nclick Room10Bottle.seal\n");
  EXPECT_TRUE(bottle().seal->enabled());
  EXPECT_FALSE(bottle().placeNeedle->enabled());
  EXPECT_TRUE(holds(scene<Room10Items>(0)->matchstick));

  // The needle on the seal takes the seal's click, not the slot's.
  auto result = walk(TO_TABLE + "click Room10Table.potion\nclick Room10Bottle.placeNeedle\n", false);
  // The script aims at the slot, but the seal is hit in its place. The walk reports which object
  // took the click, and that name is what proves the order of the layers.
  EXPECT_NE(result.reason.find("Room10Bottle.seal takes the click"), std::string::npos) << result.reason;
  // With the seal burned but no needle put in, the next layer answers: a click aimed at button 1
  // lands on the slot.
  result =
      walk(TO_BURNING_MATCH + "click Room10Table.potion\nitem matchstickBurned\nclick Room10Bottle.seal\n" +
               presses({1}),
           false);
  EXPECT_NE(result.reason.find("Room10Bottle.placeNeedle takes the click"), std::string::npos)
      << result.reason;
}

TEST_F(Room10Test, TheTrapWaitsForTheThreadAndRefusesOtherItems) {
  walk(
      "room 10\nclick Room10Main.mousetrap\nclick Room10Mousetrap.twig\nitem twig\nclick "
      "Room10Mousetrap.threads\n");
  auto& trap = *scene<Room10Mousetrap>(6);
  EXPECT_TRUE(trap.threads->enabled());
  EXPECT_FALSE(trap.launch->enabled());
  EXPECT_TRUE(holds(scene<Room10Items>(0)->twig));
  // Two header bytes, then four steps of two bytes each: the mousetrap, the twig, the twig chosen
  // in the inventory, and the refused click on the threads. A refusal that was left out would give
  // 8 instead of 10.
  EXPECT_EQ(walker->room()->replay().size(), 2u + 8u) << "the refused click is recorded";
}

// The strip appears with the opened box, before a match is in hand, so a click on it has to look
// at the selected item. Once a match has been struck the strip is hidden, and coming back to the
// box must not offer it or the matches a second time.
TEST_F(Room10Test, TheStripStrikesOnlyTheSelectedMatchAndOnlyOnce) {
  // Cut before the matches are taken: the tiles are solved and the box is open, but the inventory
  // holds no match.
  const std::string open =
      TO_BURNING_MATCH.substr(0, TO_BURNING_MATCH.find("click Room10Matchsticks.takeMatches"));
  walk(open + "click Room10Matchsticks.lightMatchstick\n");
  auto& box = *scene<Room10Matchsticks>(5);
  EXPECT_TRUE(box.lightMatchstick->enabled()) << "shown as the box opens; nothing selected strikes nothing";
  EXPECT_TRUE(box.takeMatches->enabled());
  EXPECT_FALSE(scene<Room10Table>(7)->matchesClosed->enabled());

  // TO_BURNING_MATCH ends with a step back to the table, so this click opens the matchbox view a
  // second time.
  walk(TO_BURNING_MATCH + "click Room10Table.matchsticks\n");
  EXPECT_FALSE(scene<Room10Matchsticks>(5)->lightMatchstick->enabled());
  EXPECT_FALSE(scene<Room10Matchsticks>(5)->takeMatches->enabled());
  EXPECT_TRUE(scene<Room10Matchsticks>(5)->matchesTaken->enabled());
  // The thread and the twig were picked up earlier too; a count of two shows that the trap used
  // them up and that striking replaced the match instead of adding another.
  EXPECT_EQ(room().inventory()->items().size(), 2u) << "the needle and one burning match";
}

TEST_F(Room10Test, TheMatchboxTilesStartDealtAndAnyTileClickedFourTimesIsBack) {
  walk(TO_TABLE + "click Room10Table.matchsticks\n");
  auto& box = *scene<Room10Matchsticks>(5);
  // These angles fix the clicks in TO_BURNING_MATCH, at a quarter turn each: tile 0 starts at 90
  // and needs three to reach 360, tiles 1, 4 and 5 start at 180 and need two, tile 3 starts at 270
  // and needs one, and tile 2 is upright already. A changed deal means changing that script as
  // well.
  const std::vector<double> start = {90, 180, 0, 270, 180, 180};
  for (size_t i = 0; i < start.size(); ++i)
    EXPECT_DOUBLE_EQ(box.puzzle_sliceCollection[i]->rotation(), start[i]) << i;
  // Turning about its centre: the tile's origin is its cell's centre.
  EXPECT_DOUBLE_EQ(box.puzzle_slice4->x(), 240);
  EXPECT_DOUBLE_EQ(box.puzzle_slice4->y(), 247);

  walk(TO_TABLE + "click Room10Table.matchsticks\n" +
       "click Room10Matchsticks.puzzle_slice2\nclick Room10Matchsticks.puzzle_slice2\n"
       "click Room10Matchsticks.puzzle_slice2\nclick Room10Matchsticks.puzzle_slice2\n");
  // The remainder is compared, so a rotation kept as a running 360 passes just like one wrapped to
  // 0.
  EXPECT_DOUBLE_EQ(std::fmod(scene<Room10Matchsticks>(5)->puzzle_slice2->rotation(), 360), 0);
  // Tile 2 is upright again but the other five are as dealt, so the box stays shut and its strip
  // hidden.
  EXPECT_FALSE(scene<Room10Matchsticks>(5)->lightMatchstick->enabled());
}

// X1 and Y1 are a pair and stay open until X2 and Y3 fail to match. The whole board then starts
// over: every X card shows its back (_c1), hides its face (_c2) and takes clicks again.
TEST_F(Room10Test, AMissInTheHardMemoryTurnsBackEveryPairFoundSoFar) {
  walk(TO_TABLE +
       "click Room10Table.cards\nclick Room10Cards.tileX1\nclick Room10Cards.tileY1\n"
       "click Room10Cards.tileX2\nclick Room10Cards.tileY3\n");
  for (const auto& card : cards().tileXCollection) {
    EXPECT_TRUE(card->mouseEnabled()) << card->name();
    EXPECT_TRUE(cards().object(card->name() + "_c1")->enabled()) << card->name();
    EXPECT_FALSE(cards().object(card->name() + "_c2")->enabled()) << card->name();
  }
  for (const auto& card : cards().tileYCollection) EXPECT_TRUE(card->mouseEnabled()) << card->name();
  // Four cards turn back, the missed X2 and Y3 and the found X1 and Y1; a gentler game that
  // returned just the missed two would give 2.
  EXPECT_EQ(count("Memory.previous"), 4);
  EXPECT_FALSE(cards().cardsSolved->enabled());
}

// Two cards that do not match are clicked with no time passing, so their turn-back is still under
// way when a third is clicked. That click must leave no trace in the replay, since a recorded
// click that did nothing would mislead a playback.
TEST_F(Room10Test, ACardClickedDuringTheTurnBackIsNeitherAnnouncedNorRecorded) {
  walk(TO_TABLE + "click Room10Table.cards\n");
  clickAtOnce(cards().tileX2);
  clickAtOnce(cards().tileY3);
  // Both sizes are taken after the miss and before the third click, so any growth can come from
  // that click alone.
  const auto bytes = room().replay().size();
  const auto heardBefore = heard.size();
  clickAtOnce(cards().tileX4);
  EXPECT_EQ(room().replay().size(), bytes);
  EXPECT_EQ(heard.size(), heardBefore);
  // Twenty steps of 50 let the turn-back finish. The third card is checked afterwards as well, so
  // a click that was merely put off and turned the card later would be noticed.
  for (int i = 0; i < 20; ++i) rt::Runtime::get().advance(50);
  EXPECT_TRUE(cards().tileX4_c1->enabled());
  EXPECT_TRUE(cards().tileX2_c1->enabled());
  EXPECT_TRUE(cards().tileY3_c1->enabled());
}

// The back of X1 is drawn at an alpha of 3/255. After a miss fades it in again, it has to stop at
// that value; a fade that ended at full alpha would make the card plainly visible.
TEST_F(Room10Test, TheFaintCardFadesBetweenNothingAndItsOwnAlpha) {
  walk(TO_TABLE + "click Room10Table.cards\nclick Room10Cards.tileX1\nclick Room10Cards.tileY2\n");
  EXPECT_TRUE(cards().tileX1_c1->enabled());
  EXPECT_DOUBLE_EQ(cards().tileX1_c1->alpha(), 3.0 / 255);
}

TEST_F(Room10Test, APageMarkerOpensItsPageAndClosesTheOpenOne) {
  const std::string atBook = TO_TABLE + "click Room10Table.book\n";
  walk(atBook + "click Room10Book.pageMarker1\n");
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                          [](const std::string& m) {
                            // A marker's own click message, such as
                            // Room10Book.pageMarker1.used.emptyHanded, begins with the same
                            // letters as a page's, so messages with ".used." are left out and the
                            // shows and hides of pages remain.
                            return m.find("Room10Book.page") == 0 && m.find(".used.") == std::string::npos;
                          }),
            0)
      << "the open page's marker changes nothing";

  // Page 1 is open at the start, so marker 3 hides page 1 and shows page 3, then marker 2 hides
  // page 3 and shows page 2. Page 2 must come to rest at its own alpha of 181/255.
  walk(atBook + "click Room10Book.pageMarker3\nclick Room10Book.pageMarker2\n");
  auto& book = *scene<Room10Book>(2);
  EXPECT_EQ(count("Room10Book.page1.hide"), 1);
  EXPECT_EQ(count("Room10Book.page3.show"), 1);
  EXPECT_EQ(count("Room10Book.page3.hide"), 1);
  EXPECT_TRUE(book.page2->enabled());
  EXPECT_DOUBLE_EQ(book.page2->alpha(), 181.0 / 255);
  for (const auto& page : {book.page1, book.page3, book.page4}) EXPECT_FALSE(page->enabled()) << page->name();
}

TEST_F(Room10Test, ADiamondFoundBeforeIsHiddenWithoutTheFoundEvent) {
  walk("room 10\n");
  int found = 0;
  // The listener is attached before the diamond is marked, so an event sent from inside that call
  // would be counted.
  room().addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++found; });
  room().markDiamondAsFound(8);
  EXPECT_FALSE(scene<Room10Book>(2)->diamond->enabled());
  EXPECT_EQ(Game::getCurAnswerState().at(9), -1) << "its step is still marked";
  EXPECT_EQ(found, 0);
}

// A step in a view is two bytes, the scene's index plus 2 and then the object's index: the bottle
// is scene 3, so its slot is 5, 12. A step back is a single 0. The closing twenty bytes are
// therefore nine two-byte steps and two zeros. Moving a scene or an object changes these codes,
// and records made before would play back wrongly.
TEST_F(Room10Test, TheRecordCodesTheViewsAndObjectsByTheirIndices) {
  auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room10.walk");
  // Stops the test here if the walk file cannot be read, since the next line dereferences the
  // optional.
  ASSERT_TRUE(text);
  walk(*text);
  const auto& record = room().replay();
  // Version 1, format 2, the corner from the main view, the needle, the thread.
  EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 8),
            (std::vector<uint8_t>{1, 2, 3, 6, 10, 1, 10, 2}));
  // The needle chosen in the inventory and put in, the buttons 2, 4, 3, 1, the turned
  // bottle, back twice, the fallen bottle, the door.
  EXPECT_EQ(std::vector<uint8_t>(record.end() - 20, record.end()),
            (std::vector<uint8_t>{2, 1, 5, 12, 5, 16, 5, 20, 5, 18, 5, 14, 5, 2, 0, 0, 8, 9, 11, 2}));
}

TEST_F(Room10Test, ScenesKeepTheirOrderObjectCountsAndSharedPictures) {
  walk("room 10\n");
  // Each row gives a scene's name, its number of objects and its shared pictures. A mismatch ends
  // the test, because the checks below fetch scenes by position and would read the wrong ones.
  ASSERT_NO_FATAL_FAILURE(expectScenes({
      {"Room10Items", 6, {}},
      {"Room10Main", 7, {"bottleDown", "threads"}},
      {"Room10Book", 15, {}},
      {"Room10Bottle", 21, {}},
      {"Room10Cards", 26, {}},
      {"Room10Matchsticks", 14, {}},
      {"Room10Mousetrap", 11, {"bottleDown"}},
      {"Room10Table", 11, {}},
      {"Room10Corner", 5, {"threads"}},
      {"Room10Exit", 3, {}},
  }));
  EXPECT_EQ(scene<Room10Items>(0)->needle->index, 1);
  // Indices run against the numbering: the first needle has 10 and the last 7. The record stores
  // these indices, so sorting the objects the other way would break it.
  EXPECT_EQ(bottle().needleCollection.front()->index, 10);
  EXPECT_EQ(bottle().needleCollection.back()->index, 7);
  EXPECT_EQ(cards().tileXCollection.front()->index, 22);
  EXPECT_EQ(cards().tileXCollection.back()->index, 4);
  EXPECT_EQ(cards().cardsSolved->index, 25);
  EXPECT_EQ(cards().tileXCollection_cCollection[0][0]->name(), "tileX1_c1") << "the back first";
}

// The fallen bottle is drawn in the main view and at the mousetrap, and the thread in the corner
// and the main view. The partner changes along with the picture that was acted on but stays
// silent; a second message would set off its sound twice.
TEST_F(Room10Test, SharedPicturesFollowTheirPartnersWithOneMessage) {
  walk(TO_BUTTONS + presses({2, 4, 3, 1}) + "click Room10Bottle.bottleTurned\n");
  EXPECT_EQ(count("Room10Main.bottleDown.show"), 1);
  EXPECT_EQ(count("Room10Mousetrap.bottleDown.show"), 0);
  EXPECT_TRUE(scene<Room10Mousetrap>(6)->bottleDown->enabled());
  EXPECT_TRUE(bottle().needle1->enabled());
  EXPECT_TRUE(bottle().sealBurned->enabled());
  // The thread taken in the corner left the main view with it, silently.
  EXPECT_FALSE(scene<Room10Main>(1)->threads->enabled());
  EXPECT_EQ(count("Room10Corner.threads.hide"), 1);
  EXPECT_EQ(count("Room10Main.threads.hide"), 0);
}

// Order decides between patterns that overlap: leaving the corner plays steps, while leaving the
// exit view plays nothing, though both are SceneStack.pop messages. A new broad pattern placed too
// early would silence or replace a narrower one.
TEST(SoundsRoom10, AnswersEachMessageWithTheFirstPatternThatFits) {
  struct Case {
    const char* message;
    const char* sound;  // "" plays nothing
  };
  for (const Case& c : {
           Case{"SceneStack.push.Room10Exit", "Room10_MouseToHuman"},
           Case{"SceneStack.pop.Room10Exit", ""},
           Case{"SceneStack.push.Room10Table", "Room10_MouseWalk1"},
           Case{"SceneStack.pop.Room10Corner", "Room10_MouseWalk1"},
           Case{"Room10Matchsticks.lightMatchstick.used.matchstick", "Room10_MatchFire"},
           Case{"Room10Matchsticks.lightMatchstick.used.emptyHanded", ""},
           Case{"Room10Matchsticks.lightMatchstick.show", "Room10_MatchboxOpen"},
           Case{"Room10Matchsticks.takeMatches.show", ""},
           Case{"Room10Matchsticks.puzzle_slice3.used.emptyHanded", "Room10_MatchboxRotate"},
           Case{"Room10Matchsticks.puzzle_slice3.used.needle", "Room10_MatchboxRotate"},
           Case{"Room10Main.bottleDown.show", "Room10_BottleBreak"},
           Case{"Room10Bottle.needle2.show", "Room10_Needle"},
           Case{"Room10Bottle.needleInserted.show", "Room10_Needle"},
           Case{"Room10Bottle.needle1.hide", ""},
           Case{"Room10Bottle.needleInserted.hide", ""},
           Case{"Room10Bottle.sealBurned.show", "Room10_SealBurned"},
           Case{"Room10Cards.cardsSolved.show", "Room10_CardsFlip"},
           Case{"Room10Mousetrap.threadsSolved.show", "Room10_MouseTrapTrigger"},
           Case{"Room10Bottle.solved.show", "Room10_BottleRemove"},
           Case{"Room10Bottle.bottleTurned.show", ""},
           Case{"Room10Mousetrap.threadsPlaced.show", "Room10_MouseTrapStretch"},
           Case{"Room10Book.page3.show", "Common_BookFlipPage"},
           Case{"Room10Book.page1.hide", ""},
           Case{"Memory.next", "Room10_CardFlip"},
           Case{"Memory.previous", "Room10_CardFlip"},
           Case{"Room10Cards.tileX1_c2.show", ""},
           Case{"Inventory.add.needle", "Common_PickUpItem"},
           Case{"Room10Book.diamond.hide", "Common_DiamondPickup"},
           Case{"room.exit.roomFinished", "Common_LevelComplete"},
       }) {
    EXPECT_EQ(firstSound<SoundsRoom10>(c.message), c.sound) << c.message;
  }
  // The mouse steps are one of two clips.
  const SoundsRoom10 sounds;
  const auto* steps = sounds.match("SceneStack.push.Room10Main");
  ASSERT_TRUE(steps);
  EXPECT_EQ(*steps, (std::vector<std::string>{"Room10_MouseWalk1", "Room10_MouseWalk2"}));
}
