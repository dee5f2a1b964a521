// Room 11's clue read as a player reads it: the chamber's carving, face by face, set on
// the statue's dials opens the lock; the column's tiles make one picture only upright.
#include <gtest/gtest.h>

#include <string>

#include "rooms/RoomWalkTest.h"
#include "rooms/room11/Room11Art.h"

using namespace qg;

namespace {

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room11Art::painters(), assetId, width, height);
}

// The symbol number of the dial face carved at (left, top), or 0.
int carvedSymbol(const rt::BitmapData& wall, bool topRow, int left, int top) {
  using Art = Room11Art;
  for (int s = 1; s <= 8; ++s) {
    const auto face = topRow ? painted("Room11MinigameStatue_lock4_s" + std::to_string(s), Art::topFaceWidth,
                                       Art::topFaceHeight)
                             : painted("Room11MinigameStatue_lock8_s" + std::to_string(s),
                                       Art::bottomFaceWidth, Art::bottomFaceHeight);
    if (shows(wall, face, left, top)) return s;
  }
  return 0;
}

class Room11CluesTest : public RoomWalkTest {};

TEST_F(Room11CluesTest, TheChambersCarvingSetOnTheDialsOpensTheStatueLock) {
  using Art = Room11Art;
  const auto wall = painted("Room11Hole_background", 1036, 720);
  // Left to right: the top row is lock1 to lock4, the bottom row lock8 down to lock5.
  const char* top[] = {"lock1", "lock2", "lock3", "lock4"};
  const char* bottom[] = {"lock8", "lock7", "lock6", "lock5"};
  std::string script = walkBefore(11, "# Top 8th");
  for (int i = 0; i < 4; ++i) {
    const int up = carvedSymbol(wall, true, Art::carvingLeft + Art::carvingPitch * i, Art::carvingTop);
    const int down =
        carvedSymbol(wall, false, Art::carvingLeft + Art::carvingPitch * i, Art::carvingBottomTop);
    ASSERT_GT(up, 0) << "top face " << i;
    ASSERT_GT(down, 0) << "bottom face " << i;
    for (int turn = 1; turn < up; ++turn)
      script += std::string("click Room11MinigameStatue.") + top[i] + "\n";
    for (int turn = 1; turn < down; ++turn)
      script += std::string("click Room11MinigameStatue.") + bottom[i] + "\n";
  }
  walk(script + "expect message Room11Main.crown.show\n");
}

// Upright, neighbouring tiles run on across their edge; a tile turned a quarter does not.
TEST(Room11Art, TheColumnsTilesJoinOnlyUpright) {
  auto tile = [](int k) {
    return painted("Room11Minigame_rotationPuzzle_slice" + std::to_string(k), 124, 125);
  };
  auto jumps = [](const rt::BitmapData& left, const rt::BitmapData& right) {
    int count = 0;
    for (int y = 0; y < 124; ++y) {
      const uint32_t a = left.getPixel32(123, y), b = right.getPixel32(0, y);
      for (int shift : {16, 8, 0})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12) {
          ++count;
          break;
        }
    }
    return count;
  };
  for (int k = 0; k < 18; ++k) {
    if (k % 6 == 5) continue;
    EXPECT_LT(jumps(tile(k), tile(k + 1)), 16) << k << " and " << k + 1;
  }
  // Turned a quarter clockwise, tile 7's left edge is its old bottom row.
  const auto seven = tile(7);
  rt::BitmapData turned(124, 125);
  for (int y = 0; y < 124; ++y)
    for (int x = 0; x < 124; ++x) turned.setPixel32(x, y, seven.getPixel32(y, 123 - x));
  EXPECT_GT(jumps(tile(6), turned), 30);
}

}  // namespace
