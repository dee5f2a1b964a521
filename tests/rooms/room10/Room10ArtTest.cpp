// Room 10's pictures share the bottle's clue: the solved cards give the order of the
// presses as the pairs' colours, the pages each colour's symbol, the buttons their
// symbols; the faces pair, the backs tell nothing, the matchbox tiles join upright.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rooms/RoomWalkTest.h"
#include "rooms/room10/Room10Art.h"
#include "rooms/room10/Room10Clues.h"

using namespace qg;

namespace {

class Room10ArtTest : public RoomWalkTest {};

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room10Art::painters(), assetId, width, height);
}

std::vector<uint8_t> pixelsOf(const rt::BitmapData& picture) {
  return {picture.data(), picture.data() + picture.byteSize()};
}

TEST_F(Room10ArtTest, TheCardsAndPagesGiveTheOrderThatTurnsTheBottle) {
  std::string presses;
  for (int index : Room10Clues::NEEDLE_SEQUENCE)
    presses += "click Room10Bottle.button" + std::to_string(index + 1) + "\n";
  walk(walkBefore(10, "click Room10Bottle.button") + presses +
       "expect message Room10Bottle.bottleTurned.show\n");

  const auto order = painted("Room10Cards_cardsSolved", 760, 30);
  for (int n = 0; n < 4; ++n) {
    const int button = Room10Clues::NEEDLE_SEQUENCE[n];
    const auto [x, y] = Room10Art::orderSpot(n);
    EXPECT_EQ(order.getPixel32(int(x), int(y)), Room10Clues::COLOURS[button]) << "press " << n;
    // The page of that colour is the page of the button's symbol.
    const auto page = painted("Room10Book_page" + std::to_string(button + 1), 360, 140);
    EXPECT_EQ(page.getPixel32(int(Room10Art::PAGE_COLOUR_X), int(Room10Art::PAGE_COLOUR_Y)),
              Room10Clues::COLOURS[button]);
  }
}

TEST_F(Room10ArtTest, FacesPairAndBacksAreAlike) {
  const auto back = pixelsOf(painted("Room10Cards_tileX1_c1", 120, 110));
  for (int k = 1; k <= 4; ++k)
    for (const char* side : {"X", "Y"}) {
      const std::string card = "Room10Cards_tile" + std::string(side) + std::to_string(k);
      const auto face = painted(card + "_c2", 140, 120);
      EXPECT_EQ(face.getPixel32(70, 60), Room10Clues::COLOURS[k - 1]) << card;
      EXPECT_EQ(pixelsOf(painted(card + "_c1", 120, 110)), back) << card;
    }
}

TEST_F(Room10ArtTest, TheMatchboxTilesAreSlicesOfTheLabelThatShowWhichWayIsUp) {
  const int w = Room10Clues::TILE_W, h = Room10Clues::TILE_H;
  for (int k = 0; k < 6; ++k) {
    const auto tile = painted("Room10Matchsticks_puzzle_slice" + std::to_string(k), w, h);
    bool turnedDiffers = false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(tile.getPixel32(x, y),
                  Room10Art::label().getPixel32(w * (k % 3) + x, Room10Clues::ROW_STEP * (k / 3) + y));
        turnedDiffers |= tile.getPixel32(x, y) != tile.getPixel32(w - 1 - x, h - 1 - y);
      }
    EXPECT_TRUE(turnedDiffers) << "tile " << k << " looks the same upside down";
  }
}

}  // namespace
