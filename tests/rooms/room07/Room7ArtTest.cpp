// Room 7's pictures carry what the crane and the detonator ask: the scroll shows the
// sequence the crane checks, and the tiles are slices of one picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/ArtPen.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room07/Room7Art.h"
#include "rooms/room07/Room7Clues.h"
#include "rooms/room07/Room7Crane.h"

using namespace qg;

namespace {

// Ties the pictures of Room7Art to the constants in Room7Clues and to the crane that is played.
// One test plays the handle sequence until the exit shows, then reads the same sequence off the
// painted hint. The other cuts the wiring picture into sixteen tiles and compares them with what
// the painters give.
class Room7ArtTest : public RoomWalkTest {};

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room7Art::painters(), assetId, width, height);
}

TEST_F(Room7ArtTest, TheHintShowsTheSequenceThatOpensTheCrane) {
  std::string presses;
  // The sequence counts handles from zero and the document from one, so index 0 clicks handle1.
  for (int index : Room7Clues::HANDLE_SEQUENCE)
    presses += "click Room7Crane.handle" + std::to_string(index + 1) + "\n";
  walk(walkBefore(7, "click Room7Crane.handle") + presses + "expect message Room7Main.exit.show\n");

  // The hint counts the handles as they stand on screen.
  const Room7Crane crane;
  for (size_t place = 1; place < Room7Clues::HANDLES_LEFT_TO_RIGHT.size(); ++place)
    EXPECT_LT(crane.handleCollection[Room7Clues::HANDLES_LEFT_TO_RIGHT[place - 1]]->hitArea()->x(),
              crane.handleCollection[Room7Clues::HANDLES_LEFT_TO_RIGHT[place]]->hitArea()->x());

  const auto hint = painted("Room7Hint_hint", 440, 340);
  for (int step = 0; step < int(Room7Clues::HANDLE_SEQUENCE.size()); ++step)
    for (int place = 0; place < 4; ++place) {
      const auto [x, y] = Room7Art::hintKnob(step, place);
      // The test holds both ways: the pressed handle's knob must be red and the other three must
      // not.
      const bool pressed = Room7Clues::HANDLES_LEFT_TO_RIGHT[place] == Room7Clues::HANDLE_SEQUENCE[step];
      EXPECT_EQ(hint.getPixel32(int(x), int(y)) == ArtPen::RED, pressed)
          << "step " << step << " place " << place;
    }
}

TEST_F(Room7ArtTest, TheTilesAreSlicesOfTheWiringEachOfItsOwn) {
  const auto& wiring = Room7Art::wiring();
  const int size = Room7Clues::TILE_SIZE;
  std::vector<std::vector<uint8_t>> tiles;
  for (int k = 0; k < 16; ++k) {
    const auto tile = painted("Room7PuzzleZoom_swapPuzzle_slice" + std::to_string(k), size, size);
    // Every thirteenth pixel is sampled. Tile k sits in column k % 4 and row k / 4, so tile 6
    // starts at (2 * size, size).
    for (int y = 0; y < size; y += 13)
      for (int x = 0; x < size; x += 13)
        ASSERT_EQ(tile.getPixel32(x, y), wiring.getPixel32(size * (k % 4) + x, size * (k / 4) + y)) << k;
    tiles.emplace_back(tile.data(), tile.data() + tile.byteSize());
  }
  for (size_t a = 0; a < tiles.size(); ++a)
    for (size_t b = a + 1; b < tiles.size(); ++b) EXPECT_NE(tiles[a], tiles[b]) << a << " and " << b;
}

}  // namespace
