// Room 3's clues and solutions come from the same facts: the code on the clock opens the
// chest, the letter's order opens the clock, and both pictures draw those facts.
#include <gtest/gtest.h>

#include <string>

#include "rooms/RoomWalkTest.h"
#include "rooms/room03/Room3.h"
#include "rooms/room03/Room3Clues.h"

using namespace qg;

namespace {

// Ties room 3's two puzzles to Room3Clues from both ends. The walk tests turn CHEST_CODE and
// CIRCLE_ORDER into clicks and expect the chest and the clock to open. The art tests look for the
// same facts in the pictures that give them away: the code on the clock and the marks on the
// letter. A changed fact reaches the scripts and the expected tiles together, so a lock or a
// drawing left behind fails.
class Room3CluesTest : public RoomWalkTest {};

TEST_F(Room3CluesTest, TheClocksCodeOpensTheChest) {
  std::string script = "room 3\nclick Room3Main.upstairs\nclick Room3Upstairs.chest\n";
  // Dial names count from 1 and each dial starts on symbol 1, so a value of 7 for the first dial
  // becomes six clicks on lock1.
  for (size_t dial = 0; dial < Room3Clues::CHEST_CODE.size(); ++dial)
    for (int turn = 1; turn < Room3Clues::CHEST_CODE[dial]; ++turn)
      script += "click Room3Chest.lock" + std::to_string(dial + 1) + "\n";
  walk(script);
  auto chest = scene<Room3Chest>(2);
  EXPECT_TRUE(chest->chestOpen->enabled());
  for (size_t dial = 0; dial < Room3Clues::CHEST_CODE.size(); ++dial) {
    const auto& symbols = chest->lockCollection_aCollection.at(dial);
    for (size_t k = 0; k < symbols.size(); ++k)
      EXPECT_EQ(symbols[k]->isCorrect, int(k) + 1 == Room3Clues::CHEST_CODE[dial]) << "dial " << dial + 1;
  }
}

TEST_F(Room3CluesTest, TheLettersOrderOpensTheClock) {
  std::string script = "room 3\nclick Room3Main.clock\n";
  // The entries are the circles' own numbers, so no offset is applied as it is for the dials; here
  // the order of the clicks is the answer.
  for (int circle : Room3Clues::CIRCLE_ORDER)
    script += "click Room3Clock.circle" + std::to_string(circle) + "\n";
  walk(script);
  EXPECT_TRUE(scene<Room3Clock>(3)->faceOpen->enabled());
}

TEST(Room3Art, TheClockShowsTheChestCodeAsTheDialsDrawIt) {
  auto clock = drawnPicture("Rooms/Room3", "Room3Clock_background");
  ASSERT_TRUE(clock);
  for (size_t dial = 0; dial < Room3Clues::CHEST_CODE.size(); ++dial) {
    const auto tile = Room3Art::plateTile(dial);
    EXPECT_TRUE(shows(*clock,
                      tileAlone(Room3Clues::symbolOf(Room3Clues::CHEST_CODE[dial]), int(tile.w), int(tile.h),
                                Room3Art::BRASS, Room3Art::WOOD),
                      int(tile.x), int(tile.y)))
        << "dial " << dial + 1;
  }
  auto dial = drawnPicture("Rooms/Room3", "Room3Chest_lock5_a3");
  ASSERT_TRUE(dial);
  EXPECT_TRUE(shows(
      *dial,
      tileAlone(Room3Clues::symbolOf(3), dial->width(), dial->height(), Room3Art::BRASS, Room3Art::WOOD), 0,
      0));
}

TEST(Room3Art, TheLetterMarksExactlyTheCirclesToPress) {
  auto letter = drawnPicture("Rooms/Room3", "Room3LetterZoom_zoom");
  ASSERT_TRUE(letter);
  // The area searched is a square of side 2r centred on the circle, with r kept 6 short of
  // LETTER_RING.
  const double r = Room3Art::LETTER_RING - 6;
  for (int circle = 1; circle <= 8; ++circle) {
    const auto [x, y] = Room3Art::letterCircle(circle, letter->width());
    // Being anywhere in CIRCLE_ORDER counts as pressed. The loop visits all eight circles, so it
    // covers those that need some red and those that must have none.
    const bool pressed = std::find(Room3Clues::CIRCLE_ORDER.begin(), Room3Clues::CIRCLE_ORDER.end(),
                                   circle) != Room3Clues::CIRCLE_ORDER.end();
    EXPECT_EQ(pixelsOfColour(*letter, ArtPen::RED, {x - r, y - r, 2 * r, 2 * r}) > 0, pressed)
        << "circle " << circle;
  }
}

}  // namespace
