// Room 9's pictures carry what its puzzles ask: the book gives the code the cage lock
// checks, in the dials' own faces, and the pipe elements join only in their own slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "export/ArtPen.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room09/Room9Art.h"
#include "rooms/room09/Room9Clues.h"
#include "rooms/room09/Room9Lock.h"

using namespace qg;

namespace {

// Compares the painted book and pipe elements with Room9Clues and with the lock that is played.
// The book's code is clicked in until the cage gives its key, and the same digits are then found
// on the page. The pipes are checked twice, once as data, by trying each order of the five
// elements, and once as pictures, by reading the pixels at their edges.
class Room9ArtTest : public RoomWalkTest {};

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room9Art::painters(), assetId, width, height);
}

TEST_F(Room9ArtTest, TheBookGivesTheCodeThatOpensTheCage) {
  const Room9Lock lock;
  std::string turns;
  for (size_t dial = 0; dial < Room9Clues::CAGE_CODE.size(); ++dial) {
    // Symbol sK reads K - 1: the code's digit d is the dial's correct symbol s(d + 1).
    const auto& symbols = lock.lockCollection_sCollection[dial];
    EXPECT_TRUE(symbols[Room9Clues::CAGE_CODE[dial]]->isCorrect) << "lock" << dial + 1;
    // A digit is also its number of clicks, as the dials start on s1, which reads 0. A 4 takes
    // four clicks and stops on s5.
    for (int i = 0; i < Room9Clues::CAGE_CODE[dial]; ++i)
      turns += "click Room9Lock.lock" + std::to_string(dial + 1) + "\n";
  }
  walk(walkBefore(9, "click Room9Lock.lock1") + turns + "expect message Room9BirdCage.key.show\n");

  const auto book = painted("Room9Book_background", 1036, 720);
  for (size_t i = 0; i < Room9Clues::CAGE_CODE.size(); ++i) {
    const int digit = Room9Clues::CAGE_CODE[i];
    // The faces are painted under lock4's names whichever dial the digit belongs to, since the
    // four dials share that one set of pictures.
    const auto face =
        painted("Room9Lock_lock4_s" + std::to_string(digit + 1), Room9Art::DIAL_SIZE, Room9Art::DIAL_SIZE);
    EXPECT_TRUE(shows(book, face, Room9Art::codeX(int(i)), Room9Art::CODE_Y)) << "digit " << i;
  }
}

TEST_F(Room9ArtTest, ThePipesJoinOnlyWithEveryElementInItsOwnSlot) {
  std::array<int, 5> order{};
  std::iota(order.begin(), order.end(), 0);
  const auto solved = order;
  // next_permutation visits all 120 orders only if it starts from the sorted one, which iota
  // provides. It returns false after the last, and the do loop makes sure that the solved order
  // itself is tried.
  do EXPECT_EQ(Room9Clues::joins(order), order == solved);
  while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Room9ArtTest, EachElementShowsItsOpenings) {
  const int w = Room9Art::ELEMENT_W, h = Room9Art::ELEMENT_H;
  for (size_t i = 0; i < Room9Clues::PIPES.size(); ++i) {
    const auto& shape = Room9Clues::PIPES[i];
    const auto element = painted("Room9Pipes_element" + std::to_string(i + 1), w, h);
    // An opening is gold on the outermost pixel of its side, where the neighbour would join. Gold
    // further inside doesn't count.
    auto open = [&](int x, int y) { return element.getPixel32(x, y) == ArtPen::GOLD; };
    EXPECT_EQ(open(w / 2, 0), shape.north) << i;
    EXPECT_EQ(open(w / 2, h - 1), shape.south) << i;
    // East and west openings sit at one of three heights. Testing all three catches a pipe painted
    // in the wrong lane, and a side whose value is none of them must be closed in each.
    for (int lane : {Room9Clues::TOP, Room9Clues::MIDDLE, Room9Clues::BOTTOM}) {
      EXPECT_EQ(open(0, Room9Art::laneY(lane)), shape.west == lane) << i << " lane " << lane;
      EXPECT_EQ(open(w - 1, Room9Art::laneY(lane)), shape.east == lane) << i << " lane " << lane;
    }
  }
}

}  // namespace
