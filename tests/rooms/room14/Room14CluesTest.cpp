// Room 14's clues read as a player reads them: the right view's poster set on the wall's
// dials opens the compartment, the desk's faces under the dust open the chained lock, and
// the telescope gives the garden's dials their marked symbols.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "export/ArtPen.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room14/Room14.h"
#include "rooms/room14/Room14Art.h"

using namespace qg;

namespace {

using Lock = Room14Art::Lock;

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room14Art::painters(), assetId, width, height);
}

// The symbol numbers a clue's row of faces shows, left to right (0 where none matches).
std::vector<int> read(const rt::BitmapData& clue, Room14Art::Row at, Lock lock, int count, int symbols) {
  std::vector<int> code;
  for (int i = 0; i < count; ++i) {
    int shown = 0;
    for (int s = 1; s <= symbols; ++s) {
      rt::BitmapData face(at.width, at.height);
      Room14Art::face(face, lock, s);
      bool same = true;
      for (int y = 0; y < at.height && same; ++y)
        for (int x = 0; x < at.width && same; ++x)
          same = clue.getPixel32(at.left + at.width * i + x, at.top + y) == face.getPixel32(x, y);
      if (same) shown = s;
    }
    code.push_back(shown);
  }
  return code;
}

// The clicks that turn a row of dials (named left to right) from `start` to the code.
std::string turns(const std::string& document, const std::vector<std::string>& dials,
                  const std::vector<int>& code, int start, int symbols) {
  std::string script;
  for (size_t i = 0; i < dials.size(); ++i)
    for (int turn = 0; turn < (code[i] - start + symbols) % symbols; ++turn)
      script += "click " + document + "." + dials[i] + "\n";
  return script;
}

class Room14CluesTest : public RoomWalkTest {};

TEST_F(Room14CluesTest, ThePosterSetOnTheWallsDialsOpensTheCompartment) {
  const auto code = read(painted("Room14Right_background", 1036, 720), Room14Art::poster, Lock::Wall, 8, 4);
  walk(walkBefore(14, "click Room14MinigameWall.lock8") +
       turns("Room14MinigameWall", {"lock8", "lock7", "lock6", "lock5", "lock4", "lock3", "lock2", "lock1"},
             code, 2, 4) +
       "expect message Room14MinigameWall.scope.show\n");
}

TEST_F(Room14CluesTest, TheDesksFacesUnderTheDustOpenTheChainedLock) {
  const auto code = read(painted("Room14Desk_backgorund", 1036, 720), Room14Art::desk, Lock::Chain, 4, 5);
  walk(walkBefore(14, "click Room14CombinationLock.lock2") +
       turns("Room14CombinationLock", {"lock1", "lock2", "lock3", "lock4"}, code, 1, 5) +
       "expect message Room14End.ledderDown.show\n");
}

// The garden opens nothing; its dials' marked symbols are the telescope's.
TEST(Room14Art, TheTelescopeShowsTheGardensMarkedSymbols) {
  const auto code = read(painted("Room14Scope_background", 1036, 720), Room14Art::scope, Lock::Garden, 4, 4);
  Room14MinigameGarden garden;
  for (size_t i = 0; i < 4; ++i) {
    const auto& symbols = garden.lockCollection_sCollection[3 - i];  // lock4 stands leftmost
    ASSERT_GT(code[i], 0);
    EXPECT_TRUE(symbols[size_t(code[i] - 1)]->isCorrect) << i;
  }
}

// The planet rings' marks meet under the device's pointer only when every ring is home.
TEST(Room14Art, EachRingMarksItsTop) {
  for (auto [id, w, h] : {std::tuple{"Room14MinigamePlanet_rotator1", 394, 494},
                          {"Room14MinigamePlanet_rotator2", 160, 156},
                          {"Room14MinigamePlanet_rotator3", 384, 380}}) {
    const auto ring = painted(id, w, h);
    int topRed = 0, bottomRed = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (ring.getPixel32(x, y) == ArtPen::RED) (y < h / 2 ? topRed : bottomRed)++;
    EXPECT_GT(topRed, 0) << id;
    EXPECT_EQ(bottomRed, 0) << id;
  }
}

}  // namespace
