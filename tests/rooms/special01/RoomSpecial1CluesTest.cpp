// The secret room's clues read as a player reads them, and played through real clicks:
// what the wall, the note and the altar show is what opens the door, the lever lock and
// the altar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "WalkSetup.h"
#include "Walker.h"
#include "export/ArtPen.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/special01/RoomSpecial1.h"
#include "rooms/special01/RoomSpecial1Art.h"
#include "rooms/special01/RoomSpecial1Clues.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

using namespace qg;

namespace {

std::string walkUntil(const std::string& marker) {
  auto script = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/tests/walks/roomSpecial1.walk");
  EXPECT_TRUE(script);
  auto at = script->find("\n" + marker + "\n");
  EXPECT_NE(at, std::string::npos) << marker;
  return script->substr(0, at + marker.size() + 2);
}

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(RoomSpecial1Art::painters(), assetId, width, height);
}

class RoomSpecial1CluesTest : public ::testing::Test {
 protected:
  void SetUp() override { WalkSetup::prepare(QG_BINARY_DIR); }
  void TearDown() override {
    walker.reset();
    WalkSetup::finish();
  }
  void play(const std::string& script) {
    walker = std::make_unique<Walker>();
    auto result = walker->run(script);
    EXPECT_TRUE(result.ok) << result.reason;
  }
  std::unique_ptr<Walker> walker;
};

// The plaque on the wall shows four of the door's own dial faces; turning each dial to
// the face above it opens the door.
TEST_F(RoomSpecial1CluesTest, TheWallShowsTheFacesThatOpenTheBurnedDoor) {
  using Art = RoomSpecial1Art;
  const auto wall = painted("RoomSpecial1WallSide_background", 1036, 720);
  std::string script = walkUntil("expect step 3 done") + "click RoomSpecial1Main.doorBurned\n";
  for (int dial = 1; dial <= 4; ++dial) {
    int shown = 0;
    for (int s = 1; s <= 10; ++s)
      if (shows(wall,
                painted("RoomSpecial1DoorLock_lock4_s" + std::to_string(s), Art::faceWidth, Art::faceHeight),
                Art::plaqueLeft + Art::faceWidth * (dial - 1), Art::plaqueTop))
        shown = s;
    ASSERT_GT(shown, 0) << "the plaque's face " << dial << " is one of the dial's";
    for (int turn = 1; turn < shown; ++turn)
      script += "click RoomSpecial1DoorLock.lock" + std::to_string(dial) + "\n";
  }
  play(script + "expect message RoomSpecial1Main.doorOpen.show\n");
}

// The dial faces tell the ten symbols apart.
TEST(RoomSpecial1Art, TheDoorsTenFacesDiffer) {
  std::vector<std::vector<uint8_t>> faces;
  for (int s = 1; s <= 10; ++s) {
    auto face = painted("RoomSpecial1DoorLock_lock4_s" + std::to_string(s), 164, 160);
    faces.emplace_back(face.data(), face.data() + face.byteSize());
  }
  for (size_t a = 0; a < faces.size(); ++a)
    for (size_t b = a + 1; b < faces.size(); ++b) EXPECT_NE(faces[a], faces[b]) << a + 1 << " and " << b + 1;
}

// The note, read cell by cell: which dial (blue rim: the big one, gold: the small one) and
// where its pointer aims (at the button to press). Pressing so, with the lever up for the
// big dial and down for the small one, opens the lock.
TEST_F(RoomSpecial1CluesTest, TheNoteGivesThePressesThatOpenTheLeverLock) {
  const auto note = painted("RoomSpecial1RotationHint_hint", 400, 400);
  const double cellW = 380 / 3.0, cellH = 190;
  std::vector<int> read;
  std::string script = walkUntil("expect step 18 done");
  bool leverUp = true;
  for (int cell = 0; cell < 6; ++cell) {
    const int left = int(10 + cellW * (cell % 3)), top = int(10 + cellH * (cell / 3));
    double rimX = 0, rimY = 0, rim = 0, inkX = 0, inkY = 0, ink = 0, blue = 0;
    for (int y = top; y < top + int(cellH); ++y)
      for (int x = left; x < left + int(cellW); ++x) {
        const uint32_t p = note.getPixel32(x, y);
        if (p == ArtPen::BLUE || p == ArtPen::GOLD) rimX += x, rimY += y, ++rim;
        if (p == ArtPen::BLUE) ++blue;
        if (p == ArtPen::INK) inkX += x, inkY += y, ++ink;
      }
    ASSERT_GT(rim, 0);
    ASSERT_GT(ink, 0);
    const double dx = inkX / ink - rimX / rim, dy = inkY / ink - rimY / rim;
    const int button = std::abs(dx) > std::abs(dy) ? (dx > 0 ? 1 : 3) : (dy > 0 ? 2 : 0);
    const bool big = blue > 0;
    read.push_back(button + (big ? 0 : RoomSpecial1Clues::leverButtons));
    if (big != leverUp)
      script += std::string("click RoomSpecial1RotationLock.") + (leverUp ? "leverBig" : "leverSmall") + "\n";
    leverUp = big;
    script += "click RoomSpecial1RotationLock.button" + std::to_string(button + 1) + "\n";
  }
  EXPECT_EQ(read, RoomSpecial1Clues::leverCode());
  play(script + "expect message RoomSpecial1RotationLock.keySlot.show\n");
}

// Each altar button's plate maps, in gold, the slots it switches: pressed alone from the
// start it turns on just those.
TEST_F(RoomSpecial1CluesTest, EachAltarButtonMapsTheSlotsItSwitches) {
  const auto altar = painted("RoomSpecial1SwordPuzzle_background", 1036, 720);
  const std::string atAltar = walkUntil("click RoomSpecial1Treasure.altar");
  for (int b = 1; b <= 5; ++b) {
    play(atAltar + "click RoomSpecial1SwordPuzzle.button" + std::to_string(b) + "\n");
    auto sword = std::dynamic_pointer_cast<RoomSpecial1SwordPuzzle>(walker->room()->scenes()[11]);
    ASSERT_TRUE(sword);
    const auto bounds = sword->buttonCollection[size_t(b - 1)]->hitArea()->getBounds(sword.get());
    const double cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
    for (int s = 1; s <= 6; ++s) {
      const double x = cx + ((s - 1) % 2 == 0 ? -14 : 14), y = cy + ((s - 1) / 2 - 1) * 28;
      const bool mapped = altar.getPixel32(int(x), int(y)) == ArtPen::GOLD;
      EXPECT_EQ(mapped, sword->slotACollection[size_t(s - 1)]->enabled()) << "button" << b << " slot " << s;
    }
  }
}

// The sealed door's tiles are slices of one picture: side by side in their home slots
// they join without a seam of their own.
TEST(RoomSpecial1Art, TheSealedDoorsTilesJoinAtHome) {
  std::map<int, rt::BitmapData> tiles;
  for (int k = 0; k < 16; ++k)
    tiles.emplace(k, painted("RoomSpecial1DoorSwap_swap_slice" + std::to_string(k), 125, 125));
  // Across each inner edge the colours run on as they do inside a tile.
  for (int k = 0; k < 16; ++k) {
    if (k % 4 == 3) continue;
    const auto& left = tiles.at(k);
    const auto& right = tiles.at(k + 1);
    int jumps = 0;
    for (int y = 0; y < 125; ++y) {
      const uint32_t a = left.getPixel32(124, y), b = right.getPixel32(0, y);
      if (std::abs(int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF)) > 8) ++jumps;
    }
    EXPECT_LT(jumps, 20) << k << " and " << k + 1;
  }
  EXPECT_NE(std::vector<uint8_t>(tiles.at(0).data(), tiles.at(0).data() + tiles.at(0).byteSize()),
            std::vector<uint8_t>(tiles.at(5).data(), tiles.at(5).data() + tiles.at(5).byteSize()));
}

}  // namespace
