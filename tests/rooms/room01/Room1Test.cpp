// Room 1 through real clicks: the refusals its gates make, and what its main view shows.
#include <gtest/gtest.h>

#include <set>

#include "escapes/Actor.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "escapes/objects/HotspotOutlines.h"
#include "language/Language.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room01/Room1Chest.h"
#include "runtime/Files.h"
#include "runtime/PixelPainter.h"
#include "runtime/Runtime.h"

using namespace qg;

namespace {

// Drives room 1 with walk scripts, then reads the scenes, the inventory, the stage's pixels or a
// saved picture to see what the script did. The refusals share one parameterised test, which sets
// the recorded input count against chest sprites that must not have changed. The walker outlives a
// single call of walk, so a test can look at the room afterwards or play on in it. The language
// test reads the text files directly and needs no room.
class Room1Test : public RoomWalkTest {};

struct Refusal {
  const char* what;
  const char* script;
  int inputs;  // every refused click is recorded all the same
};

// Names the case in test listings (gtest would print its bytes).
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.what;
}

class Room1Refusals : public Room1Test, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Room1Refusals, AGatedClickIsRecordedAndChangesNothing) {
  const Refusal& r = GetParam();
  auto result = walk(r.script);
  EXPECT_EQ(result.inputs, r.inputs) << r.what;
  auto& room = *walker->room();
  auto chest = std::dynamic_pointer_cast<Room1Chest>(room.scenes()[2]);
  ASSERT_TRUE(chest);
  // The last script clicks lock1 once, which would have moved the dial off s1 had the gate let the
  // click through.
  EXPECT_TRUE(chest->lock1_s1->enabled()) << r.what << ": the dial has not turned";
  EXPECT_FALSE(chest->chestOpen->enabled());
}

// Each script line after the room line adds one input, refused or not. The longest case has 16
// such lines, counting the tap, the item lines and both backs, and so expects 16.
INSTANTIATE_TEST_SUITE_P(
    Gates, Room1Refusals,
    ::testing::Values(
        Refusal{"the well before the Intro tap", "room 1\nclick Room1Main.well\n", 1},
        Refusal{"the horse before the Intro tap", "room 1\nclick Room1Main.horse\n", 1},
        Refusal{"the chest before the Intro tap", "room 1\nclick Room1Main.chest\n", 1},
        Refusal{"the window before the Intro tap", "room 1\nclick Room1Main.window\n", 1},
        Refusal{"the horse while the well is the way", "room 1\ntap\nclick Room1Main.horse\n", 2},
        Refusal{"the dials before the code is found",
                "room 1\ntap\nclick Room1Main.well\nclick Room1Well.rope\nclick Room1Well.bucket\n"
                "item bucket\nitem rope\nitem bucketRope\nclick Room1Well.well\nback\n"
                "click Room1Main.horse\nitem bucketFilled\nclick Room1Horse.putWater\nback\n"
                "click Room1Main.chest\nclick Room1Chest.lock1\nclick Room1Chest.lock2\n",
                16}),
    [](const auto& info) { return std::to_string(info.index); });

// Every tap on a part of a line is an input: a save replays in another language only
// when every language gives each companion line the same parts.
TEST(Room1Lines, EveryShippedLanguageHasTheSameCompanionParts) {
  // EXPECT is used here because a fatal assertion returns without a value and cannot stand in a
  // lambda that returns the keys. A file that cannot be read goes on as empty text, gives an empty
  // set and so fails the comparison with English too.
  auto keysOf = [](const std::string& language) {
    auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/assets/Text/" + language + ".yaml");
    EXPECT_TRUE(text) << language;
    auto lines = Language::parseSimpleYAML(text ? *text : "");
    EXPECT_EQ(lines["fontSize"], "20") << language;
    std::set<std::string> keys;
    // Empty values are left out, so a line that is present but has no text counts as missing. Only
    // the names are kept, since the texts themselves differ by language.
    for (const auto& [key, value] : lines)
      if (key.rfind("quelm2", 0) == 0 && !value.empty()) keys.insert(key);
    return keys;
  };
  // The comparison between languages would pass if all of them lacked the same line, so English is
  // first held to this list. A line may be whole or split: Intro is found as quelm2Intro or as
  // quelm2Intro_1.
  const auto english = keysOf("English");
  for (const char* name : {"Intro", "Water", "Pickup", "Combine", "Use", "UseDone", "Horse", "GiveWater",
                           "WaterDone", "Chest", "ChestLocked", "CombinationFound", "EnterCombination",
                           "ChestDiamond", "TakeSaddle", "PutSaddle", "OutroA", "OutroB"}) {
    const std::string key = std::string("quelm2") + name;
    EXPECT_TRUE(english.contains(key) || english.contains(key + "_1")) << key;
  }
  for (const char* language : {"Chinese", "Croatian", "Japanese", "Korean", "Portuguese", "Russian"})
    EXPECT_EQ(keysOf(language), english) << language;
}

TEST_F(Room1Test, AScriptWithABadNumberFailsNamingIt) {
  struct Case {
    const char* script;
    const char* reason;
  };
  for (const Case& c :
       {Case{"room one\n", "one is not a whole number"},
        Case{"room 1\nexpect diamond 1e20\n", "1e20 is not a whole number"},
        Case{"room 1\nexpect step -1 done\n", "the step is not done"},
        Case{"room 1\ndrag Room1Main.horse 10 y\n", "y is not a number"},
        Case{"room 0\n", "the game has no room 0"}, Case{"room 667\n", "the game has no room 667"}}) {
    SCOPED_TRACE(c.script);
    // Each script gets its own walker, so a failed run is not carried into the next case. The run
    // hands its failure back as a result, whose reason is read below.
    Walker fresh;
    auto result = fresh.run(c.script);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
  }
}

TEST_F(Room1Test, AnExpectedMessageMayStandAfterSeveralBlanks) {
  walk("room 1\ntap\nexpect message   actor.used.quelm2Intro\t\n");
}

TEST_F(Room1Test, TheRefusedWellStaysOnTheMainView) {
  walk("room 1\nclick Room1Main.well\n");
  // One record is the main view alone; a well that had opened would have added a second.
  EXPECT_EQ(walker->room()->sceneStack()->sceneRecordCount(), 1);
}

TEST_F(Room1Test, TheHorsesDrinkingSpotIsOutlinedUntilTheHorseHasDrunk) {
  auto labels = [this] {
    auto outlines = std::dynamic_pointer_cast<HotspotOutlines>(
        walker->room()->sceneStack()->getChildByName("hotspotOutlines"));
    EXPECT_TRUE(outlines);
    std::vector<std::string> found;
    // Without the outlines object the loop runs over an empty vector, so the failed expectation
    // above is reported and no null pointer is followed.
    for (const auto& outline : outlines ? outlines->outlines() : std::vector<HotspotOutlines::Outline>{})
      found.push_back(outline.label);
    return found;
  };
  walk(
      "room 1\ntap\nclick Room1Main.well\nclick Room1Well.rope\nclick Room1Well.bucket\n"
      "item bucket\nitem rope\nitem bucketRope\nclick Room1Well.well\nback\n"
      "click Room1Main.horse\n");
  // The whole list is compared, so an outline too many fails the test just as a missing one does.
  EXPECT_EQ(labels(), std::vector<std::string>{"putWater"});
  walk("item bucketFilled\nclick Room1Horse.putWater\n");  // the same room plays on
  EXPECT_EQ(labels(), std::vector<std::string>{});
}

TEST_F(Room1Test, AnItemWhosePictureReachesPastItsSlotIsClickedOnTheSlot) {
  walk("room 1\ntap\nclick Room1Main.well\nclick Room1Well.rope\n");
  // Real art larger than its slot: the middle of slot and picture together lies on neither.
  auto rope = walker->room()->inventory()->items().at(0);
  rope->setX(400);
  walk("item rope\n");
  EXPECT_EQ(walker->room()->inventory()->selectedItem(), rope);
}

TEST_F(Room1Test, TheMainViewShowsItsPlaceholderArt) {
  walk("room 1\n");
  auto& stage = rt::Runtime::get().stage();
  auto shot = rt::Runtime::get().rasterizer().draw(stage, 960, 640, rt::ColorTransform{}, true);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 960);
  // The scene window shows the canvas from (88, 40): a point of the yard's background.
  uint32_t yard = rt::PixelPainter::colorForName("Room1Main_background") | 0xFF000000u;
  // Canvas (120, 450) lands on pixel (32, 410). The expected colour was given full alpha because
  // getPixel32 returns alpha along with the colour.
  EXPECT_EQ(shot->getPixel32(120 - 88, 450 - 40), yard);
  // The well's click region is outlined in the view (its frame at canvas (560, 140)).
  EXPECT_EQ(shot->getPixel32(560 - 88 + 1, 200 - 40), 0xFF202020u);
  // Not blank anywhere near the middle.
  int plain = 0;
  // Sixty samples are taken, x from 100 to 690 on row 250. A value of 0 is a fully transparent
  // pixel, meaning nothing was drawn there.
  for (int x = 100; x < 700; x += 10)
    if (shot->getPixel32(x, 250) == 0) ++plain;
  EXPECT_EQ(plain, 0);
}

TEST_F(Room1Test, AShotIsTheScreenAsTheWindowShowsItInTheWalksLanguage) {
  // The language has to be set before the walk starts the room, whose dialog text is checked
  // below.
  ASSERT_TRUE(WalkSetup::useLanguage("Japanese"));
  EXPECT_FALSE(WalkSetup::useLanguage("Klingon"));
  EXPECT_FALSE(WalkSetup::useLanguage("../Text/English")) << "a name, not a path";
  const std::string file = ::testing::TempDir() + "/room1-japanese.png";
  walk("room 1\nshot " + file + "\n");
  EXPECT_NE(walker->room()->actor()->dialogText()->text().find("庭"), std::string::npos)
      << "the yard, in Japanese";
  auto bytes = rt::Files::readBytes(file);
  ASSERT_TRUE(bytes);
  // The written file is decoded again, so the checks cover the saved picture itself, its size as
  // well as its colours.
  auto shot = rt::Runtime::get().imageCodec().decode(*bytes);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 960);
  EXPECT_EQ(shot->height(), 640);
  uint32_t yard = rt::PixelPainter::colorForName("Room1Main_background") | 0xFF000000u;
  EXPECT_EQ(shot->getPixel32(120 - 88, 450 - 40), yard);  // as in the view above
  std::remove(file.c_str());
}

}  // namespace
