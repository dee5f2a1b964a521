// Room 7 through real clicks: the ladder bars in any order, and the detonator before
// the dynamite.
#include <gtest/gtest.h>

#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room07/Room7PuzzleZoom.h"

using namespace qg;

namespace {

class Room7Test : public RoomWalkTest {};

}  // namespace

TEST_F(Room7Test, TheBarsHandOutThePiecesInTurnWhicheverBarComesFirst) {
  walk(R"(room 7
click Room7Main.box
click Room7Box.ladderBar2
expect message Inventory.add.ladderPiece1
back
click Room7Main.torch
click Room7Lantern.lantern
item lantern
click Room7Lantern.ladderBar1
expect message Inventory.add.ladderPiece2
)");
  // The bar hands out its piece whatever is selected, and the lantern stays selected.
  EXPECT_EQ(itemNames(), (std::vector<std::string>{"lantern", "ladderPiece2"}));
  ASSERT_TRUE(walker->room()->inventory()->selectedItem());
  EXPECT_EQ(walker->room()->inventory()->selectedItem()->name(), "lantern");
}

TEST_F(Room7Test, TilesBeforeTheDynamiteAreRecordedAndExchangeNothing) {
  auto result = walk(R"(room 7
click Room7Main.puzzleZoom
click Room7PuzzleZoom.swapPuzzle_slice4
click Room7PuzzleZoom.swapPuzzle_slice0
)");
  EXPECT_EQ(result.inputs, 3);
  auto zoom = std::dynamic_pointer_cast<Room7PuzzleZoom>(walker->room()->scenes()[6]);
  ASSERT_TRUE(zoom);
  EXPECT_FALSE(zoom->marker->enabled());
  // Tile 4 starts in slot 0, the top left.
  EXPECT_DOUBLE_EQ(zoom->swapPuzzle_slice4->x(), 65);
  EXPECT_DOUBLE_EQ(zoom->swapPuzzle_slice4->y(), 65);
}
