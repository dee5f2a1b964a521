// Room 8 through real clicks: the bytes its walk records, the hammer's blows and the
// one-time bricks, the refusals at the back wall, the dials, and its sounds.
#include <gtest/gtest.h>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room08/Room8Chest.h"
#include "rooms/room08/Room8LeftWall.h"
#include "rooms/room08/Room8RightWall.h"
#include "rooms/room08/SoundsRoom8.h"
#include "runtime/Files.h"

using namespace qg;

namespace {

// Plays scripts of clicks through the walker and then reads the room's state: which sprites are
// enabled, what the inventory holds, what is selected and which bytes were recorded. Most scripts
// start from withHammer, which ends with the hammer in hand before the bricks, and add the steps
// under test. Scenes are fetched by creation index, so a change in that order breaks the lookups
// as well as the record. The sound test at the end needs no room and asks the catalogue directly.
class Room8Test : public RoomWalkTest {};

// The way to the right wall with the hammer in hand, the plank laid.
const std::string withHammer = R"(room 8
click Room8Main.frontWall
click Room8FrontWall.hammerHead
back
click Room8Main.left
click Room8LeftWall.plank
back
click Room8Main.right
item plank
click Room8RightWall.putPlank
click Room8RightWall.right
click Room8BackWall.hammerHilt
click Room8BackWall.bread
item hammerHilt
item hammerHead
back
item hammer
)";

using Inputs = std::vector<std::vector<uint8_t>>;

// Builds the same input several times over, as a dial clicked again and again records it.
Inputs repeated(std::vector<uint8_t> input, int times) {
  return Inputs(size_t(times), input);
}

}  // namespace

// The walk plays the room's own course; its record is that course's scene and object
// indices, so a document whose order slips shows here.
TEST_F(Room8Test, TheWalkRecordsTheCoursesIndices) {
  auto script = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/room8.walk");
  ASSERT_TRUE(script);
  walk(*script);
  // A pair is the scene's code, its creation index plus 2, and then the object's index in that
  // scene. Going back is the single byte 0. The first pair, {3, 8}, is the click on scene 1's
  // object 8, and a pair starting with 2 is an item picked in the inventory.
  Inputs expected = {{3, 8},  {6, 1}, {0},    {3, 2}, {7, 6}, {7, 8}, {0},    {3, 4}, {2, 1}, {8, 9},
                     {8, 11}, {4, 1}, {4, 3}, {2, 4}, {2, 5}, {0},    {2, 6}, {8, 2}, {8, 3}, {8, 4},
                     {8, 5},  {0},    {3, 2}, {2, 0}, {7, 5}, {7, 2}, {2, 2}, {0},    {0},    {3, 6}};
  // Scene 3, the chest, is coded 5. Its dials stand eleven objects apart and run from lock5 at
  // object 1 to lock1 at object 45, so the clicks 2, 8, 7, 3, 6 are the code read from the last
  // dial to the first.
  for (auto [dial, clicks] : {std::pair{1, 2}, {12, 8}, {23, 7}, {34, 3}, {45, 6}})
    for (auto& input : repeated({5, uint8_t(dial)}, clicks)) expected.push_back(input);
  for (Inputs tail = {{5, 57}, {0}, {3, 4}, {8, 11}, {2, 7}, {4, 8}, {2, 3}, {4, 10}, {4, 12}};
       auto& input : tail)
    expected.push_back(input);

  std::vector<uint8_t> bytes = {1, 2};  // the room's version, the record format
  // Inputs are joined without separators. One byte too many or too few shifts all that follows, so
  // the whole record is compared at once.
  for (const auto& input : expected) bytes.insert(bytes.end(), input.begin(), input.end());
  EXPECT_EQ(walker->room()->replay(), bytes);
  // A step that has been marked reads -1, so after the full walk all twelve must.
  for (int step = 0; step < 12; ++step) EXPECT_EQ(Game::getCurAnswerState()[size_t(step)], -1) << step;
}

// One way to reach the right wall without the hammer. The script stops just before the blow, and
// stillSelected is the selection expected after it, empty for none.
struct Refusal {
  const char* what;
  const char* script;
  const char* stillSelected;
};

// GoogleTest finds this overload by the argument's type and prints the case's words in place of
// its raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.what;
}

class Room8BrickRefusals : public Room8Test, public ::testing::WithParamInterface<Refusal> {};

// The refused blow must leave the wall and the selection as they were, yet still go into the
// record, since a replay repeats the clicks and not their effects.
TEST_P(Room8BrickRefusals, ABlowWithoutTheHammerIsRecordedAndBreaksNothing) {
  const Refusal& r = GetParam();
  walk(std::string(r.script) + "click Room8RightWall.bricks1\n");
  auto right = scene<Room8RightWall>(6);
  EXPECT_TRUE(right->bricks1->enabled());
  EXPECT_FALSE(right->bricks2->enabled());
  EXPECT_EQ(selected(), r.stillSelected);
  const auto& record = walker->room()->replay();
  // The two iterators below step back from the end, so the record has to be long enough first: two
  // header bytes and at least one pair.
  ASSERT_GE(record.size(), 4u);
  // The last pair is the blow itself: 8 for scene 6, and 2 for bricks1.
  EXPECT_EQ(std::vector<uint8_t>(record.end() - 2, record.end()), (std::vector<uint8_t>{8, 2}));
}

// Cases are named by their number, because test names may not hold the spaces and hyphens found in
// the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Hammer, Room8BrickRefusals,
    ::testing::Values(Refusal{"empty-handed", "room 8\nclick Room8Main.right\n", ""},
                      Refusal{"with the plank",
                              "room 8\nclick Room8Main.left\nclick Room8LeftWall.plank\nback\n"
                              "click Room8Main.right\nitem plank\n",
                              "plank"}),
    [](const auto& info) { return std::to_string(info.index); });

// Each blow enables the next state of the wall, so bricks3 can take a click only after two blows.
// The hammer is not selected again between them, which shows that it stays in hand.
TEST_F(Room8Test, TheHammerStaysSelectedForTheFirstTwoBlows) {
  walk(withHammer + "click Room8RightWall.bricks1\nclick Room8RightWall.bricks2\n");
  EXPECT_EQ(selected(), "hammer");
  EXPECT_TRUE(scene<Room8RightWall>(6)->bricks3->enabled());
}

TEST_F(Room8Test, TheThirdBlowSpendsTheHammerAndTheRubbleGivesItsBricksOnce) {
  // bricks4 is clicked twice on purpose. The rubble stays enabled and takes the second click too,
  // but the inventory must still list a single "bricks", and bricksTaken is what shows that they
  // are gone.
  walk(withHammer +
       "click Room8RightWall.bricks1\nclick Room8RightWall.bricks2\nclick Room8RightWall.bricks3\n"
       "item bread\nclick Room8RightWall.bricks4\nclick Room8RightWall.bricks4\n");
  auto right = scene<Room8RightWall>(6);
  EXPECT_TRUE(right->bricks4->enabled());
  EXPECT_TRUE(right->bricksTaken->enabled());
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"bread", "bricks"}));
  // The take ignores the selection and leaves it alone.
  EXPECT_EQ(selected(), "bread");
}

TEST_F(Room8Test, HiltFirstMakesTheHammerToo) {
  walk(R"(room 8
click Room8Main.frontWall
click Room8FrontWall.hammerHead
back
click Room8Main.left
click Room8LeftWall.plank
back
click Room8Main.right
item plank
click Room8RightWall.putPlank
click Room8RightWall.right
click Room8BackWall.hammerHilt
item hammerHilt
item hammerHead
expect message Inventory.add.hammer
)");
  // Both halves are used up in the making, and the new hammer is not selected by itself. That is
  // why withHammer ends with "item hammer".
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"hammer"}));
  EXPECT_EQ(selected(), "");
}

// A dial turns s1, s2, ... s9 and back to s1.
TEST_F(Room8Test, ADialWrapsAfterItsNinthSymbol) {
  std::string script = "room 8\nclick Room8Main.chest\n";
  // From s1, eight clicks reach s9 and the ninth comes back to s1. The loop below also checks that
  // the other symbols are off, so two can't show at once.
  for (int i = 0; i < 9; ++i) script += "click Room8Chest.lock5\n";
  walk(script);
  auto chest = scene<Room8Chest>(3);
  for (size_t k = 0; k < chest->lock5_sCollection.size(); ++k)
    EXPECT_EQ(chest->lock5_sCollection[k]->enabled(), k == 0) << k;
}

// The code opens the chest in any order of dials; then the dials take no more clicks.
TEST_F(Room8Test, TheSolvedDialsTakeNoMoreClicks) {
  std::string solve = "room 8\nclick Room8Main.chest\n";
  // The clicks are one less than the symbol wanted, as a dial starts on s1: six clicks bring lock1
  // to s7.
  for (auto [dial, clicks] : {std::pair{"lock1", 6}, {"lock2", 3}, {"lock3", 7}, {"lock4", 8}, {"lock5", 2}})
    for (int i = 0; i < clicks; ++i) solve += std::string("click Room8Chest.") + dial + "\n";
  // This script is meant to end in a refusal, so the walker is run directly and its reason is
  // read. The expected message before the last click proves that the chest had opened by then.
  auto refused = walker->run(solve + "expect message Room8Chest.chestOpen.show\nclick Room8Chest.lock1\n");
  EXPECT_NE(refused.reason.find("lock1: nothing takes the click"), std::string::npos) << refused.reason;
  auto chest = scene<Room8Chest>(3);
  EXPECT_TRUE(chest->key->enabled());
  // The dial still shows the symbol that solved it, so the refused click turned nothing.
  EXPECT_TRUE(chest->lock1_s7->enabled());
}

TEST_F(Room8Test, TheBricksAreRefusedTheKeyAndTheKeyStays) {
  std::string script =
      withHammer +
      "click Room8RightWall.bricks1\nclick Room8RightWall.bricks2\nclick Room8RightWall.bricks3\n"
      "click Room8RightWall.bricks4\nback\nclick Room8Main.chest\n";
  for (auto [dial, clicks] : {std::pair{"lock1", 6}, {"lock2", 3}, {"lock3", 7}, {"lock4", 8}, {"lock5", 2}})
    for (int i = 0; i < clicks; ++i) script += std::string("click Room8Chest.") + dial + "\n";
  walk(script +
       "click Room8Chest.key\nback\nclick Room8Main.right\nclick Room8RightWall.right\n"
       "item key\nclick Room8BackWall.placeBricks\n");
  // The back wall is fetched as a plain document and its objects by name, so a renamed object
  // shows here at run time and not when compiling.
  auto back = walker->room()->scenes()[2];
  // A wrong item must change nothing: the place for the bricks stays open to clicks, the window
  // does not come up, and the key is neither used nor deselected.
  EXPECT_TRUE(back->object("placeBricks")->enabled());
  EXPECT_FALSE(back->object("unlockWindow")->enabled());
  EXPECT_EQ(selected(), "key");
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"bread", "bricks", "key"}));
}

TEST_F(Room8Test, ADiamondFoundBeforeIsHiddenSilentlyAndMarksItsStep) {
  walk("room 8\n");
  auto& room = *walker->room();
  int found = 0;
  // The listener goes in before the diamond is marked, so an event sent by the marking would be
  // counted.
  room.addEventListener(DiamondFoundEvent::FOUND, [&found](rt::Event&) { ++found; });
  room.markDiamondAsFound(6);
  EXPECT_FALSE(scene<Room8LeftWall>(5)->diamond->enabled());
  EXPECT_EQ(found, 0);
  // Though no event is sent, the diamond's step, at index 1, is marked.
  EXPECT_EQ(Game::getCurAnswerState()[1], -1);
}

TEST(Room8Sounds, EachMessageFindsItsSoundOrNone) {
  SoundsRoom8 sounds;
  // The ids are compared in order, and each stands once even where several messages share it, as
  // the scene changes share Common_StoneWalk.
  EXPECT_EQ(sounds.registeredIds(),
            (std::vector<std::string>{"Room8_BreadThrowBird", "Common_WoodChestOpen",
                                      "Common_StoneHammerSmash", "Common_WoodBoxClick", "Common_StoneWalk",
                                      "Room8_WoodPlankPlace", "Room8_WindowLocked", "Room8_PutBricks",
                                      "Room8_UnlockWindowOpen", "Common_Paper"}));
  struct Case {
    const char* message;
    const char* sound;  // "" for none
  };
  // The rows come in contrasts. A blow with the hammer sounds and an empty-handed one does not;
  // the locked window answers an empty hand or the bricks but not the key; the scroll rustles when
  // opened and is silent when closed, while other scenes sound like steps.
  for (const Case& c : {
           Case{"Room8LeftWall.pigeon.show", "Room8_BreadThrowBird"},
           Case{"Room8Chest.chestOpen.show", "Common_WoodChestOpen"},
           Case{"Room8RightWall.bricks3.used.hammer", "Common_StoneHammerSmash"},
           Case{"Room8RightWall.bricks1.used.emptyHanded", ""},
           Case{"Room8RightWall.bricksTaken.show", ""},
           Case{"Combination.next", "Common_WoodBoxClick"},
           Case{"SceneStack.pop.Room8Chest", "Common_StoneWalk"},
           Case{"SceneStack.push.Room8RightWall", "Common_StoneWalk"},
           Case{"Room8RightWall.plank.show", "Room8_WoodPlankPlace"},
           Case{"Room8BackWall.unlockWindow.used.emptyHanded", "Room8_WindowLocked"},
           Case{"Room8BackWall.unlockWindow.used.bricks", "Room8_WindowLocked"},
           Case{"Room8BackWall.unlockWindow.used.key", ""},
           Case{"Room8BackWall.bricksPlaced.show", "Room8_PutBricks"},
           Case{"Room8BackWall.windowOpen.show", "Room8_UnlockWindowOpen"},
           Case{"SceneStack.push.Room8Scroll", "Common_Paper"},
           Case{"SceneStack.pop.Room8Scroll", ""},
           Case{"Room8LeftWall.diamond.hide", ""},
       }) {
    auto ids = sounds.match(c.message);
    // An empty string in the table asks for no match at all, which differs from a match with an
    // empty list.
    if (*c.sound == 0) {
      EXPECT_FALSE(ids) << c.message;
    } else {
      ASSERT_TRUE(ids) << c.message;
      EXPECT_EQ(*ids, (std::vector<std::string>{c.sound})) << c.message;
    }
  }
}
