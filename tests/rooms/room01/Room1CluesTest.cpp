// The tutorial's window shows the code that opens its chest, in the digits its dials show.
#include <gtest/gtest.h>

#include <string>

#include "rooms/RoomWalkTest.h"
#include "rooms/room01/Room1.h"
#include "rooms/room01/Room1Clues.h"

using namespace qg;

namespace {

// Holds the tutorial's clue and its lock to one source, Room1Clues::CODE. The fixture's test walks
// into the room and compares the flags on the chest's dial sprites with the code. The plain test
// needs no room and compares pixels: it draws each expected digit alone and looks for it at its
// place in the picture.
class Room1CluesTest : public RoomWalkTest {};

TEST_F(Room1CluesTest, TheChestsCorrectDigitsAreTheWindowsCode) {
  walk("room 1\n");
  auto chest = scene<Room1Chest>(2);
  const std::vector<Sprites> dials = {chest->lock1_sCollection, chest->lock2_sCollection,
                                      chest->lock3_sCollection, chest->lock4_sCollection};
  // Index k stands for digit k + 1, so a code digit of 3 must flag index 2 and leave the others
  // unflagged.
  for (size_t dial = 0; dial < dials.size(); ++dial)
    for (size_t k = 0; k < dials[dial].size(); ++k)
      EXPECT_EQ(dials[dial][k]->isCorrect, int(k) + 1 == Room1Clues::CODE[dial]) << "dial " << dial + 1;
}

TEST(Room1Art, TheWindowShowsTheCodeAsTheDialsShowTheirDigits) {
  for (const char* id : {"Room1House_windowOpen", "Room1Main_windowOpen"}) {
    SCOPED_TRACE(id);
    auto window = drawnPicture("Rooms/Room1", id);
    ASSERT_TRUE(window);
    for (size_t dial = 0; dial < Room1Clues::CODE.size(); ++dial) {
      const auto box = Room1Art::windowDigit(dial, window->width(), window->height());
      // The digit is drawn at the origin of a bitmap of its own; its place in the window comes in
      // only when the two are compared.
      rt::BitmapData alone{int(box.w), int(box.h), 0xFF000000};
      ArtPen(alone).textTile(Room1Art::digitOf(Room1Clues::CODE[dial]), 0, 0, box.w, box.h, Room1Art::PANE,
                             ArtPen::INK);
      EXPECT_TRUE(shows(*window, alone, int(box.x), int(box.y))) << "dial " << dial + 1;
    }
  }
  auto six = drawnPicture("Rooms/Room1", "Room1Chest_lock1_s6");
  ASSERT_TRUE(six);
  rt::BitmapData alone{six->width(), six->height(), 0xFF000000};
  ArtPen(alone).textTile("6", 0, 0, six->width(), six->height(), ArtPen::PAPER, ArtPen::INK);
  EXPECT_TRUE(shows(*six, alone, 0, 0));
}

}  // namespace
