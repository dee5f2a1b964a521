// Room 15's clues read as a player reads them: each row of the bell's paper, set on the
// chest's dials and confirmed, brings out what the row shows beside it; the tiles of the
// pool and of the final panel are slices of one picture each, the scroll shows the panel.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "rooms/RoomWalkTest.h"
#include "rooms/room15/Room15Art.h"

using namespace qg;

namespace {

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room15Art::painters(), assetId, width, height);
}

// The chest positions (0 is c1) the paper's row shows.
std::vector<int> row(const rt::BitmapData& paper, int k) {
  using Art = Room15Art;
  std::vector<int> code;
  for (int d = 0; d < 3; ++d) {
    int shown = -1;
    for (int position = 0; position < 10; ++position) {
      rt::BitmapData face(Art::listFace, Art::listFace);
      Art::chestFace(face, position);
      bool same = true;
      for (int y = 0; y < face.height() && same; ++y)
        for (int x = 0; x < face.width() && same; ++x)
          same = paper.getPixel32(Art::listLeft + (Art::listFace + 8) * d + x,
                                  Art::listTop + Art::listPitch * k + y) == face.getPixel32(x, y);
      if (same) shown = position;
    }
    code.push_back(shown);
  }
  return code;
}

class Room15CluesTest : public RoomWalkTest {};

TEST_F(Room15CluesTest, EachRowOfThePaperBringsOutWhatItShows) {
  const auto paper = painted("Room15WorldListZoom_zoom", 400, 300);
  const char* shows[] = {"dog", "egg", "blueKey", "diamond"};
  const std::string atChest = walkBefore(15, "click Room15Chest.lock1");
  for (int k = 0; k < 4; ++k) {
    const auto code = row(paper, k);
    std::string script = atChest;
    for (int d = 0; d < 3; ++d) {
      ASSERT_GE(code[size_t(d)], 0) << "row " << k << " face " << d;
      for (int turn = 0; turn < code[size_t(d)]; ++turn)
        script += "click Room15Chest.lock" + std::to_string(d + 1) + "\n";
    }
    Walker fresh;
    auto result =
        fresh.run(script + "click Room15Chest.confirm\nexpect message Room15Chest." + shows[k] + ".show\n");
    EXPECT_TRUE(result.ok) << shows[k] << ": " << result.reason;
  }
}

// Home, the tiles' edges run on into their neighbours'.
TEST(Room15Art, TheTilesOfEachPuzzleJoinAtHome) {
  for (auto [prefix, columns, count, size] : {std::tuple{"Room15PoolPuzzle_rotationPuzzle_slice", 5, 25, 84},
                                              {"Room15FinalPuzzle_puzzle_slice", 3, 9, 128}}) {
    for (int k = 0; k < count; ++k) {
      if (k % columns == columns - 1) continue;
      const auto left = painted(prefix + std::to_string(k), size, size);
      const auto right = painted(prefix + std::to_string(k + 1), size, size);
      int jumps = 0;
      for (int y = 0; y < size; ++y) {
        const uint32_t a = left.getPixel32(size - 1, y), b = right.getPixel32(0, y);
        for (int shift : {16, 8, 0})
          if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12) {
            ++jumps;
            break;
          }
      }
      EXPECT_LT(jumps, size / 6) << prefix << k;
    }
  }
}

}  // namespace
