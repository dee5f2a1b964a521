// Room 13 beyond its walk: the refusals, the three locks' edges, the mirrored pictures of
// the right view, the main view's overlapping ways, the sounds and the documents' tables.
#include <gtest/gtest.h>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/SceneStack.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room13/Room13.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "sounds/SoundsCommon.h"

using namespace qg;

namespace {

// The room's documents by creation index, as the record codes them (code = index + 2).
struct Views {
  // The position passed to sceneOf fixes which document each pointer names, so this order has to
  // follow the room's creation order. The brick view, at 6, is coded 8 in the record, and the main
  // view, at 4, is coded 6.
  explicit Views(Room& room)
      : cage(sceneOf<Room13Cage>(room, 0)),
        desk(sceneOf<Room13Desk>(room, 1)),
        items(sceneOf<Room13Items>(room, 2)),
        left(sceneOf<Room13Left>(room, 3)),
        main(sceneOf<Room13Main>(room, 4)),
        end(sceneOf<Room13MinigameEnd>(room, 5)),
        brick(sceneOf<Room13MinigameBrick>(room, 6)),
        right(sceneOf<Room13Right>(room, 7)),
        statue(sceneOf<Room13Statue>(room, 8)),
        picture(sceneOf<Room13Picture>(room, 9)),
        notebook(sceneOf<Room13Notebook>(room, 10)) {}
  // Each pointer shares ownership, so a document can still be read for as long as its Views is
  // held.
  std::shared_ptr<Room13Cage> cage;
  std::shared_ptr<Room13Desk> desk;
  std::shared_ptr<Room13Items> items;
  std::shared_ptr<Room13Left> left;
  std::shared_ptr<Room13Main> main;
  std::shared_ptr<Room13MinigameEnd> end;
  std::shared_ptr<Room13MinigameBrick> brick;
  std::shared_ptr<Room13Right> right;
  std::shared_ptr<Room13Statue> statue;
  std::shared_ptr<Room13Picture> picture;
  std::shared_ptr<Room13Notebook> notebook;
};

class Room13Test : public RoomWalkTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so nothing it does can overwrite the flag set on the next line.
    RoomWalkTest::SetUp();
    freshRooms = true;
  }

  // Hides the base walk and must call it by its qualified name, or it would call itself without
  // end. The Views is gathered after the script has run, so a test reads the state the last line
  // left.
  Views walk(const std::string& script) {
    RoomWalkTest::walk(script);
    return Views(*walker->room());
  }
  // The reason a script fails; "" when it plays.
  std::string refusal(const std::string& script) {
    // A Walker of its own keeps the failing script away from the fixture's walker, whose room the
    // other helpers read.
    Walker fresh;
    auto result = fresh.run(script);
    return result.ok ? "" : result.reason;
  }
  // The last record is the view on top. The stack must hold at least one view, so call this only
  // after a walk has entered the room. Tests compare the result by pointer, which asks for that
  // very document and not one of the same kind.
  DocumentPtr top() { return walker->room()->sceneStack()->records().back().actualContent; }
};

// Adds the line break itself, so the line is passed without one. Zero times gives no text.
std::string repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\n";
  return text;
}

// Joins the prefix and each number into a script line, in the order given: a prefix ending in ".s"
// with {2, 1} clicks s2, then s1.
std::string clicks(const std::string& prefix, const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += prefix + std::to_string(n) + "\n";
  return text;
}

// The order matters: the wolf gets its meat before the door is clicked, the door leads to the
// brick view, and the brush picked up on the way clears the dirt there. The script ends with the
// nine buttons free to press.
const std::string AT_THE_BUTTONS =
    "room 13\nclick Room13Main.food\nclick Room13Main.right\nclick Room13Right.brush\n"
    "item meat\nclick Room13Right.wolf\nclick Room13Right.door\nitem brush\nclick Room13MinigameBrick.dirt\n";
// Each of the nine buttons comes once, s2 first and s9 last.
const std::vector<int> BUTTON_CODE = {2, 1, 3, 5, 6, 8, 7, 4, 9};
// Must stay above PICTURE_SOLVED, which copies it during start-up: strings at this level are
// initialised in the order they are written.
const std::string AT_THE_PICTURE = "room 13\nclick Room13Main.right\nclick Room13Right.picture\n";
// lock1 to lock4 from s3, s1, s3, s2 to s4.
const std::string PICTURE_SOLVED = AT_THE_PICTURE + repeat("click Room13Picture.lock1", 1) +
                                   repeat("click Room13Picture.lock2", 3) + "click Room13Picture.lock3\n" +
                                   repeat("click Room13Picture.lock4", 2);
// lock2 to lock6 five, one, two, three and four turns.
const std::string FINAL_CODE =
    repeat("click Room13MinigameEnd.lock2", 5) + "click Room13MinigameEnd.lock3\n" +
    repeat("click Room13MinigameEnd.lock4", 2) + repeat("click Room13MinigameEnd.lock5", 3) +
    repeat("click Room13MinigameEnd.lock6", 4);

TEST_F(Room13Test, TheChainsRefuseAnEmptyHandOnceRecordedAndUnchanged) {
  // The click names a point because the left way's centre lies under the crack at this stage, and
  // a plain click there is refused.
  auto v = walk("room 13\nclick Room13Main.left 120 360\nclick Room13Left.beforeKey\n");
  // Two pairs of view code and object index: 6 and 2 for the left way in the main view, then 5 and
  // 1 for beforeKey in the left view. The refused click is recorded like any other.
  EXPECT_EQ(lastBytes(4), (std::vector<uint8_t>{6, 2, 5, 1}));
  EXPECT_TRUE(v.left->beforeKey->enabled());
  EXPECT_FALSE(v.left->beforeAcid->enabled());
  // This counts every byte equal to 5, whether view code or object index. It works because the
  // walk is so short that the left view's code is the only 5 in it; a longer script could add
  // others.
  int refused = 0;
  for (const auto& m : walker->room()->replay()) refused += m == 5;
  EXPECT_EQ(refused, 1) << "the record holds the click once";
}

// The saw is tried on the leather and then on the acid. Both refusals must leave the target in
// place and the saw in the inventory, and neither may hand over a new item. The two backs lead
// from the desk through the right view to the main view.
TEST_F(Room13Test, TheAcidNeedsTheLeatherAndTheLeatherTheKnife) {
  auto v = walk(
      "room 13\nclick Room13Main.right\nclick Room13Right.desk\nclick Room13Desk.saw\n"
      "item saw\nclick Room13Desk.leather\nback\nback\n"
      "click Room13Main.left 120 360\nitem saw\nclick Room13Left.acid\n");
  EXPECT_TRUE(v.desk->leather->enabled());
  EXPECT_TRUE(v.left->acid->enabled());
  EXPECT_TRUE(holds(v.items->saw)) << "a refused item stays";
  EXPECT_FALSE(holds(v.items->leather));
  EXPECT_FALSE(holds(v.items->acid));
}

TEST_F(Room13Test, TheCrackCoversTheLeftWaysCentreUntilItIsOpened) {
  // The click aims at the hotspot's centre, and the reason for the refusal names the object found
  // there instead.
  const std::string reason = refusal("room 13\nclick Room13Main.left\n");
  EXPECT_NE(reason.find("crack"), std::string::npos) << reason;
  // Opened, the crack leaves the final lock's smaller hotspot, clear of that centre.
  auto v = walk(PICTURE_SOLVED +
                "click Room13Picture.crowbar\nback\nback\nitem crowbar\nclick Room13Main.crack\n"
                "click Room13Main.left\n");
  EXPECT_TRUE(v.main->minigame->enabled());
  EXPECT_TRUE(v.main->afterPuzzle->enabled());
  // The same centre click that was refused above now reaches the left view.
  EXPECT_EQ(top(), v.left);
}

TEST_F(Room13Test, TheButtonsWaitForTheBrushAndSolveOnTheLastNinePresses) {
  // Cutting the script at "item brush" keeps the way to the brick view but leaves the dirt
  // uncleaned. If that wording changed, find would give npos and substr would keep the whole
  // script, cleaning included.
  EXPECT_NE(
      refusal(AT_THE_BUTTONS.substr(0, AT_THE_BUTTONS.find("item brush")) + "click Room13MinigameBrick.s1\n")
          .find("dirt"),
      std::string::npos)
      << "the dirt lies over the hidden buttons";

  // A press before the code and a code broken off by a wrong press: only the last nine count.
  auto partial = clicks("click Room13MinigameBrick.s", {5, 2, 1, 3, 5, 6, 8, 7, 9});
  // After these 17 presses the last nine are 9, 2, 1, 3, 5, 6, 8, 7, 4. The correct run of eight
  // is one short, since the 9 stands where the code ends and the leading 2 is only its second
  // press, so nothing opens.
  auto v = walk(AT_THE_BUTTONS + partial + clicks("click Room13MinigameBrick.s", {2, 1, 3, 5, 6, 8, 7, 4}));
  EXPECT_FALSE(v.brick->piece->enabled());
  EXPECT_FALSE(v.brick->hole->enabled());

  // Here the whole code follows the same false start. The 18 presses end in exactly the nine of
  // BUTTON_CODE, which brings out the piece, and clicking that gives the shield.
  auto solved = walk(AT_THE_BUTTONS + partial + clicks("click Room13MinigameBrick.s", BUTTON_CODE) +
                     "click Room13MinigameBrick.piece\n");
  EXPECT_TRUE(solved.brick->hole->enabled());
  EXPECT_TRUE(holds(solved.items->shield));
  // Once solved, the buttons stop taking the mouse, so further presses cannot start the code
  // again.
  for (const auto& button : solved.brick->sCollection) EXPECT_FALSE(button->mouseEnabled()) << button->name();
}

TEST_F(Room13Test, APressBlinksTheMarkerOverItsButton) {
  auto v = walk(AT_THE_BUTTONS);
  auto s5 = v.brick->s5, marker5 = v.brick->marker5;
  // The marker's picture name differs from its own name: marker5 is drawn with marker9's picture.
  EXPECT_EQ(marker5->_itemName, "Room13MinigameBrick_marker9");
  auto& stage = rt::Runtime::get().stage();
  // The bounds are taken in the stage's coordinates because the mouse calls below take stage
  // positions; the press lands in the middle of the hit area.
  auto r = s5->hitArea()->getBounds(&stage);
  stage.mouseDown(r.x + r.width / 2, r.y + r.height / 2);
  stage.mouseUp(r.x + r.width / 2, r.y + r.height / 2);
  rt::Runtime::get().advance(200);
  EXPECT_TRUE(marker5->visible());
  EXPECT_GT(marker5->alpha(), 0);
  // The blink is faint, with a ceiling of 51/255, or 0.2. The tiny margin absorbs floating-point
  // rounding, and the check before it makes sure the marker is caught while it shows.
  EXPECT_LE(marker5->alpha(), 51 / 255.0 + 1e-9);
  for (const auto& other : v.brick->markerCollection)
    if (other != marker5) {
      EXPECT_FALSE(other->visible()) << other->name();
    }
}

// Two turns take lock4 from s2 through s3 to s4. Four turns take lock2 from s1 through s4 and back
// to s1, so a panel has four states and wraps.
TEST_F(Room13Test, ThePicturePanelsTurnFromTheStartAndComeRound) {
  auto v =
      walk(AT_THE_PICTURE + repeat("click Room13Picture.lock4", 2) + repeat("click Room13Picture.lock2", 4));
  EXPECT_TRUE(v.picture->lock4_s4->enabled());
  EXPECT_TRUE(v.picture->lock2_s1->enabled());
  // Only one state of a panel may be enabled at a time; one left on would show two pictures
  // together.
  for (const auto& s : {v.picture->lock2_s2, v.picture->lock2_s3, v.picture->lock2_s4})
    EXPECT_FALSE(s->enabled()) << s->name();
  // lock2 is back at s1 while the solution needs s4, so the picture stays shut.
  EXPECT_FALSE(v.picture->crowbar->enabled());
}

TEST_F(Room13Test, TheSolvedPictureShowsInTheRightViewWhereItTakesNoClicks) {
  auto v = walk(PICTURE_SOLVED);
  EXPECT_TRUE(v.picture->crowbar->enabled());
  for (const auto& panel : v.picture->lockCollection) EXPECT_FALSE(panel->mouseEnabled()) << panel->name();
  // The mirrors are enabled so that they show, but with the mouse off, so a click on them is left
  // to the picture hotspot that opens the close view.
  for (const auto& mirror : {v.right->solved, v.right->crowbar}) {
    EXPECT_TRUE(mirror->enabled()) << mirror->name();
    EXPECT_FALSE(mirror->mouseEnabled()) << mirror->name();
  }
  EXPECT_DOUBLE_EQ(v.right->crowbar->alpha(), 196 / 255.0);

  // Taking the crowbar in the close view must also remove its mirror, while the solved mirror
  // stays. The last click still finds the picture hotspot with that mirror showing.
  auto taken = walk(PICTURE_SOLVED + "click Room13Picture.crowbar\nback\nclick Room13Right.picture\n");
  EXPECT_FALSE(taken.right->crowbar->enabled());
  EXPECT_FALSE(taken.right->crowbar->visible());
  EXPECT_TRUE(taken.right->solved->enabled());
}

// Both views list saw among their shared sprites, so the change made on the desk has to reach the
// right view's own saw object, which would otherwise offer the item a second time.
TEST_F(Room13Test, TakingTheSawOnTheDeskTakesItFromTheRightViewSilently) {
  auto v = walk(
      "room 13\nclick Room13Main.right\nclick Room13Right.desk\nclick Room13Desk.saw\n"
      "expect message Room13Desk.saw.hide\n");
  EXPECT_FALSE(v.right->saw->enabled());
  EXPECT_FALSE(v.right->saw->mouseEnabled());
}

TEST_F(Room13Test, TheFinalLockWaitsForTheComponentsAndOpensOnlyOnAClick) {
  const std::string atTheLock = walkBefore(13, "item components");
  // The refusal names placeComponents, the object that answers at the dial's place until the
  // components are in.
  EXPECT_NE(refusal(atTheLock + "click Room13MinigameEnd.lock2\n").find("placeComponents"), std::string::npos)
      << "the hidden dials take no clicks";

  // lock1 stands right from the start; six turns bring it round and keep the lock openable.
  const std::string dialsShown = walkBefore(13, "# Row by row");
  // Six turns on a six-symbol dial end where they began, at s1. FINAL_CODE then sets the other
  // five, so all six dials are right after its last click.
  auto v = walk(dialsShown + repeat("click Room13MinigameEnd.lock1", 6) + FINAL_CODE);
  EXPECT_TRUE(v.end->lock1_s1->enabled());
  EXPECT_TRUE(v.end->lock1_s1->isCorrect);
  EXPECT_TRUE(v.main->openDoor->enabled());
  EXPECT_FALSE(v.main->minigame->enabled()) << "the lock cannot be entered again";
  // The script has no "back", so it is the solving that returns the player to the main view.
  EXPECT_EQ(top(), v.main);
  for (const auto& dial : v.end->lockCollection) EXPECT_FALSE(dial->mouseEnabled()) << dial->name();
}

TEST_F(Room13Test, TheNoteShowsTheNotebookOverAnyViewAndComesBack) {
  // The note leaves the inventory while its notebook is open, and the second walk shows that
  // closing the notebook puts it back and uncovers the statue view beneath.
  auto v = walk(walkBefore(13, "# The picture lock") + "click Room13Main.statue\nitem note\n");
  EXPECT_EQ(top(), v.notebook);
  EXPECT_FALSE(holds(v.items->note));
  auto back = walk(walkBefore(13, "# The picture lock") + "click Room13Main.statue\nitem note\nback\n");
  EXPECT_TRUE(holds(back.items->note));
  EXPECT_EQ(top(), back.statue);
}

TEST_F(Room13Test, TheRecordCodesTheTellingClicks) {
  walk(walkBefore(13, "# The picture lock") +
       "click Room13Main.right\nclick Room13Right.picture\n"
       "click Room13Picture.lock1\nclick Room13Picture.lock4\nitem note\n");
  // The picture view is coded 11, and its lock1 and lock4 have indices 16 and 1. The final pair is
  // the items document, coded 4, with the note as object 0. A turn records the panel clicked, not
  // the state it reaches.
  EXPECT_EQ(lastBytes(6), (std::vector<uint8_t>{11, 16, 11, 1, 4, 0}));
  walk(AT_THE_BUTTONS + "click Room13MinigameBrick.s1\nclick Room13MinigameBrick.s9\n");
  // The brick view is coded 8: the dirt is 31, s1 is 18 and s9 is 2, the same indices the
  // documents' table below checks.
  EXPECT_EQ(lastBytes(6), (std::vector<uint8_t>{8, 31, 8, 18, 8, 2}));
}

TEST_F(Room13Test, ADiamondFoundOnAnEarlierVisitIsHiddenWithoutTheFoundEvent) {
  auto v = walk("room 13\n");
  int found = 0;
  // The listener is added before the diamond is marked, so an event sent during the marking would
  // be counted.
  walker->room()->addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++found; });
  walker->room()->markDiamondAsFound(11);
  EXPECT_FALSE(v.statue->diamond->enabled());
  EXPECT_EQ(found, 0);
}

TEST(SoundsRoom13, AnswersEachMessageWithTheFirstPatternThatFits) {
  struct Case {
    const char* message;
    const char* sound;  // "" plays nothing
  };
  // Several cases differ in one part only, to show what a pattern must tell apart: the dirt sounds
  // under the brush but not under an empty hand, while a button glows whatever is held. Entering
  // the notebook flips a page and leaving it is silent.
  for (const Case& c : {
           Case{"SceneStack.push.Room13Left", "Common_StoneWalk"},
           Case{"SceneStack.pop.Room13Right", "Common_WoodWalk"},
           Case{"SceneStack.push.Room13Statue", "Common_WoodWalk"},
           Case{"SceneStack.pop.Room13MinigameEnd", "Common_WoodWalk"},
           Case{"SceneStack.pop.Room13Cage", "Common_StoneWalk"},
           Case{"SceneStack.push.Room13Notebook", "Common_BookFlipPage"},
           Case{"SceneStack.pop.Room13Notebook", ""},
           Case{"Combination.next", "Room13_PaintingFlip"},
           Case{"CombinationEnd.next", "Common_StoneClick"},
           Case{"Room13Picture.lock1.used.emptyHanded", ""},
           Case{"Room13Picture.lock1_s4.show", ""},
           Case{"Room13MinigameBrick.s7.used.emptyHanded", "Common_GlowMarker"},
           Case{"Room13MinigameBrick.s1.used.knife", "Common_GlowMarker"},
           Case{"Room13MinigameBrick.dirt.used.brush", "Room13_BrushClean"},
           Case{"Room13MinigameBrick.dirt.used.emptyHanded", ""},
           Case{"Room13MinigameBrick.hole.show", "Room13_StoneHoleOpen"},
           Case{"Room13MinigameBrick.piece.show", ""},
           Case{"Room13Main.openDoor.show", "Common_StoneDoorOpen"},
           Case{"Room13Main.minigame.show", "Room13_ClosetMove"},
           Case{"Room13Left.beforeKey.hide", "Room13_ChainsUnlock"},
           Case{"Room13Left.cagedown.show", "Room13_LiquidDropCage"},
           Case{"Room13Cage.chestCracked.show", "Room13_Saw"},
           Case{"Room13Cage.chestOpen.show", "Common_ChestOpen"},
           Case{"Room13Right.wolf.hide", "Room13_Wolf"},
           Case{"Room13Desk.leather.hide", "Room13_CutCloth"},
           Case{"Room13Statue.key.show", "Room13_KeyPopOut"},
           Case{"Room13MinigameEnd.componentsAdded.show", "Common_SmallStoneInsert"},
           Case{"Room13Picture.crowbar.show", "Room13_PaintingOpen"},
           Case{"Room13Statue.diamond.hide", "Common_DiamondPickup"},
           Case{"room.exit.roomFinished", "Common_LevelComplete"},
       })
    EXPECT_EQ(firstSound<SoundsRoom13>(c.message), c.sound) << c.message;
  EXPECT_FALSE(SoundsRoom13().match("Inventory.add.crowbar")) << "left to the common catalogue";
}

TEST(Room13Documents, ObjectCountsIndicesCollectionsAndPicturesStandAsTheRecordExpects) {
  struct Count {
    std::shared_ptr<Document> document;
    size_t objects;
  };
  // The record names objects by index, so an object added or dropped shifts those numbered after
  // it. The totals catch such a change even where the index table below has no entry.
  for (const Count& c :
       {Count{std::make_shared<Room13Cage>(), 8}, Count{std::make_shared<Room13Desk>(), 4},
        Count{std::make_shared<Room13Items>(), 11}, Count{std::make_shared<Room13Left>(), 8},
        Count{std::make_shared<Room13Main>(), 15}, Count{std::make_shared<Room13MinigameEnd>(), 52},
        Count{std::make_shared<Room13MinigameBrick>(), 33}, Count{std::make_shared<Room13Right>(), 13},
        Count{std::make_shared<Room13Statue>(), 8}, Count{std::make_shared<Room13Picture>(), 24},
        Count{std::make_shared<Room13Notebook>(), 1}})
    EXPECT_EQ(c.document->allObjects().size(), c.objects) << c.document->name();

  Room13Main main;
  Room13Left left;
  Room13MinigameEnd end;
  Room13Right right;
  Room13Cage cage;
  Room13MinigameBrick brick;
  Room13Statue statue;
  Room13Picture picture;
  // The final lock shows how the numbers run: its dials start at 4 and take eight indices each, so
  // lock6 has 4 to 11 and lock1 has 44 to 51, which ends exactly at the 52 objects counted above.
  struct Index {
    SpritePtr object;
    int index;
  };
  for (const Index& i : {Index{main.openDoor, 7},
                         Index{main.minigame, 12},
                         Index{main.crack, 14},
                         Index{left.beforeKey, 1},
                         Index{left.beforeAcid, 3},
                         Index{left.cagedown, 7},
                         Index{end.placeComponents, 3},
                         Index{end.lock6, 4},
                         Index{end.lock5, 12},
                         Index{end.lock4, 20},
                         Index{end.lock3, 28},
                         Index{end.lock2, 36},
                         Index{end.lock1, 44},
                         Index{right.wolf, 6},
                         Index{right.door, 12},
                         Index{cage.chestClosed, 2},
                         Index{cage.chestCracked, 4},
                         Index{brick.s1, 18},
                         Index{brick.s9, 2},
                         Index{brick.dirt, 31},
                         Index{brick.knife, 32},
                         Index{statue.diamond, 6},
                         Index{picture.lock1, 16},
                         Index{picture.lock4, 1},
                         Index{picture.crowbar, 23},
                         Index{Room13Items().crowbar, 10}})
    EXPECT_EQ(i.object->index, i.index) << i.object->documentName << "." << i.object->name();

  // Symbol lists run from s1 up although the dials list them from s6 down; one symbol
  // of each dial is correct, lock1's the one it starts on; all show lock6's pictures.
  ASSERT_EQ(end.lockCollection_sCollection.size(), 6u);
  EXPECT_EQ(end.lock1_sCollection.front()->index, 51);
  EXPECT_EQ(end.lock1_sCollection.back()->index, 46);
  // Listed from lock1 to lock6. Every dial starts on s1, so the turns needed are one less than
  // each number: 0, 5, 1, 2, 3 and 4, as FINAL_CODE clicks them.
  const std::vector<int> correct = {1, 6, 2, 3, 4, 5};
  for (size_t d = 0; d < 6; ++d) {
    const auto& symbols = end.lockCollection_sCollection[d];
    // Checked with ASSERT because the loop below indexes six symbols and would read past a shorter
    // list.
    ASSERT_EQ(symbols.size(), 6u);
    for (size_t s = 0; s < 6; ++s) {
      EXPECT_EQ(symbols[s]->isCorrect, int(s) + 1 == correct[d]) << symbols[s]->name();
      EXPECT_EQ(symbols[s]->_itemName, "Room13MinigameEnd_lock6_s" + std::to_string(s + 1));
      EXPECT_EQ(symbols[s]->enabled(), s == 0) << symbols[s]->name();
    }
  }
  // The list runs from lock1 up although lock4 has the lower index, so list position must not be
  // taken for record index.
  EXPECT_EQ(picture.lockCollection, (Sprites{picture.lock1, picture.lock2, picture.lock3, picture.lock4}));
  // These starting states are what PICTURE_SOLVED counts from: 1, 3, 1 and 2 turns bring the
  // panels to s4. Changing a start means changing those counts.
  EXPECT_TRUE(picture.lock1_s3->enabled() && picture.lock2_s1->enabled() && picture.lock3_s3->enabled() &&
              picture.lock4_s2->enabled());
  EXPECT_EQ(brick.sCollection.front(), brick.s1);
  EXPECT_EQ(brick.markerCollection.back(), brick.marker9);
  EXPECT_EQ(brick.hole->blendMode(), rt::BlendMode::Multiply);

  // A name in two views' lists marks the sprite they keep in step: saw for the desk and the right
  // view, solved and crowbar for the picture and the right view.
  EXPECT_EQ(namesOf(Room13Desk().sharedSprites()), (std::vector<std::string>{"saw"}));
  EXPECT_EQ(namesOf(right.sharedSprites()), (std::vector<std::string>{"saw", "solved", "crowbar"}));
  EXPECT_EQ(namesOf(picture.sharedSprites()), (std::vector<std::string>{"solved", "crowbar"}));
  // The eight remaining documents share nothing; with the three above, all eleven are covered.
  for (const auto& document : std::vector<std::shared_ptr<Document>>{
           std::make_shared<Room13Cage>(), std::make_shared<Room13Left>(), std::make_shared<Room13Main>(),
           std::make_shared<Room13MinigameEnd>(), std::make_shared<Room13MinigameBrick>(),
           std::make_shared<Room13Statue>(), std::make_shared<Room13Notebook>(),
           std::make_shared<Room13Items>()})
    EXPECT_TRUE(document->sharedSprites().empty()) << document->name();
}

}  // namespace
