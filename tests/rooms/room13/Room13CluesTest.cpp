// Room 13's clues read as a player reads them: the desk's numbered grid pressed on the
// brick wall opens its hole, the notebook's faces set on the final lock open the door, and
// the picture's panels match the painting only on their fourth face.
#include <gtest/gtest.h>

#include <string>

#include "export/ArtPen.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room13/Room13Art.h"

using namespace qg;

namespace {

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room13Art::painters(), assetId, width, height);
}

class Room13CluesTest : public RoomWalkTest {};

// Each cell of the desk's grid, read as its number; pressed from 1 to 9.
TEST_F(Room13CluesTest, TheDesksGridPressedInItsNumbersOrderOpensTheBrickWall) {
  using Art = Room13Art;
  const auto desk = painted("Room13Desk_background", 1036, 720);
  std::map<int, int> buttonOfNumber;
  for (int cell = 0; cell < 9; ++cell) {
    const double x = Art::gridLeft + Art::gridCell * (cell % 3),
                 y = Art::gridTop + Art::gridCell * (cell / 3);
    for (int n = 1; n <= 9; ++n) {
      rt::BitmapData alone(1036, 720, ArtPen::PAPER);
      ArtPen(alone).centredText(x + Art::gridCell / 2.0, y + Art::gridCell / 2.0, std::to_string(n),
                                ArtPen::RED, Art::gridCell - 20, Art::gridCell - 20);
      bool same = true;
      for (int py = int(y) + 4; py < int(y) + Art::gridCell - 4 && same; ++py)
        for (int px = int(x) + 4; px < int(x) + Art::gridCell - 4 && same; ++px)
          same = (desk.getPixel32(px, py) == ArtPen::RED) == (alone.getPixel32(px, py) == ArtPen::RED);
      if (same) buttonOfNumber[n] = cell + 1;
    }
  }
  ASSERT_EQ(buttonOfNumber.size(), 9u);
  std::string script = walkBefore(13, "click Room13MinigameBrick.s2");
  for (auto [n, button] : buttonOfNumber)
    script += "click Room13MinigameBrick.s" + std::to_string(button) + "\n";
  walk(script + "expect message Room13MinigameBrick.hole.show\n");
}

// The notebook's faces, row by row, on the dials as they stand: lock1 lock2 / lock4
// lock3 / lock5 lock6.
TEST_F(Room13CluesTest, TheNotebooksFacesSetOnTheDialsOpenTheDoor) {
  using Art = Room13Art;
  const auto book = painted("Room13Notebook_background", 774, 478);
  const int dials[] = {1, 2, 4, 3, 5, 6};
  std::string script = walkBefore(13, "# Row by row");
  for (int i = 0; i < 6; ++i) {
    int shown = 0;
    for (int s = 1; s <= 6; ++s) {
      auto [w, h] = Art::endFaceSize(s);
      if (shows(book, painted("Room13MinigameEnd_lock6_s" + std::to_string(s), w, h),
                Art::notebookLeft + Art::notebookPitchX * (i % 2),
                Art::notebookTop + Art::notebookPitchY * (i / 2)))
        shown = s;
    }
    ASSERT_GT(shown, 0) << "face " << i;
    for (int turn = 1; turn < shown; ++turn)
      script += "click Room13MinigameEnd.lock" + std::to_string(dials[i]) + "\n";
  }
  walk(script + "expect message Room13Main.openDoor.show\n");
}

// A panel shows the painting's own slice, upright, only on s4, the face marked correct.
TEST(Room13Art, OnlyEachPanelsFourthFaceIsItsSliceOfThePainting) {
  const auto whole = painted("Room13Picture_solved", 812, 320);
  const int lefts[] = {0, 208, 415, 622};
  for (int i = 0; i < 4; ++i)
    for (int s = 1; s <= 4; ++s) {
      const auto face =
          painted("Room13Picture_lock" + std::to_string(i + 1) + "_s" + std::to_string(s), 190, 320);
      EXPECT_EQ(bool(shows(whole, face, lefts[i], 0)), s == 4) << "lock" << i + 1 << "_s" << s;
    }
}

}  // namespace
