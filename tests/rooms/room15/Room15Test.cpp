// Room 15 through real clicks: the chest's codes, its shine and its once-only gems,
// and the bell that drops its things once.
#include <gtest/gtest.h>

#include "rooms/RoomWalkTest.h"
#include "rooms/room15/Room15Chest.h"
#include "rooms/room15/Room15RightArea.h"

using namespace qg;

namespace {

class Room15Test : public RoomWalkTest {};

}  // namespace

TEST_F(Room15Test, ConfirmBeforeTheDeviceIsInIsRecordedAndOpensNothing) {
  walk("room 15\nclick Room15Main.chest\nclick Room15Chest.confirm\n");
  EXPECT_EQ(lastBytes(2), (std::vector<uint8_t>{4, 4}));
  auto chest = scene<Room15Chest>(2);
  EXPECT_FALSE(chest->openChest->enabled());
  EXPECT_FALSE(chest->lock1->enabled()) << "the dials wait for the device";
}

TEST_F(Room15Test, TheShineFollowsTheDialsAndATakenGemNeverShowsAgain) {
  // Up to the crystal: the blue gem and the diamond are taken, the chest stands open.
  walk(walkBefore(15, "# The blue gem opens the crystal") + R"(click Room15Main.chest
click Room15Chest.openChest
click Room15Chest.lock1
click Room15Chest.lock1
click Room15Chest.lock3
click Room15Chest.lock3
expect message Room15Chest.correctShine.show
click Room15Chest.confirm
)");
  auto chest = scene<Room15Chest>(2);
  EXPECT_TRUE(chest->correctShine->enabled());
  EXPECT_FALSE(chest->blueKey->enabled());
  EXPECT_FALSE(chest->openChest->enabled()) << "a taken gem's code opens nothing, not even the chest";

  walk("click Room15Chest.lock2\n");
  EXPECT_FALSE(chest->correctShine->enabled());
}

TEST_F(Room15Test, TheBellDropsItsThingsOnceAndRingsEveryTime) {
  walk(walkBefore(15, "item worldList") + "click Room15Main.rightDiamond\nclick Room15RightArea.ringer\n");
  auto right = scene<Room15RightArea>(9);
  EXPECT_FALSE(right->paper->enabled());
  EXPECT_FALSE(right->lock->enabled());
  EXPECT_EQ(lastBytes(2), (std::vector<uint8_t>{11, 5}));
  EXPECT_EQ(count("Room15RightArea.ringer.used.emptyHanded"), 2);
}
