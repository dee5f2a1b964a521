// Room 12's clues read as a player reads them: the sheet's numbered keys played on the
// piano open it, the book's ring lit on the candles opens the way out, and the glass
// pieces make one pane only in their places.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "export/ArtPen.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room12/Room12Art.h"

using namespace qg;

namespace {

rt::BitmapData painted(const std::string& assetId, int width, int height) {
  return paintedBy(Room12Art::painters(), assetId, width, height);
}

class Room12CluesTest : public RoomWalkTest {};

// Read from the left, each numbered key of the sheet, in the order of its numbers.
TEST_F(Room12CluesTest, TheSheetsNumberedKeysPlayedInOrderOpenThePiano) {
  using Art = Room12Art;
  const auto sheet = painted("Room12Piano_sheetPlaced", 320, 106);
  const double keyWidth = Art::sheetKeyWidth(320);
  // A key carries a number where its column shows red.
  std::string script = walkBefore(12, "click Room12Piano.button6");
  std::vector<int> numbered;
  for (int k = 0; k < 8; ++k) {
    int count = 0;
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = int(Art::sheetKeysLeft + keyWidth * k); x < int(Art::sheetKeysLeft + keyWidth * (k + 1));
           ++x)
        if (sheet.getPixel32(x, y) == ArtPen::RED) ++count;
    if (count > 0) numbered.push_back(k);
  }
  EXPECT_EQ(numbered.size(), 6u);
  // Each number drawn alone the same way tells which key carries it.
  for (int n = 1; n <= 6; ++n) {
    int found = -1;
    for (int k : numbered) {
      rt::BitmapData alone(320, 106, ArtPen::PAPER);
      ArtPen(alone).centredText(Art::sheetKeysLeft + keyWidth * (k + 0.5), 10 + 86 / 2.0, std::to_string(n),
                                ArtPen::RED, keyWidth - 8, 86 - 8);
      bool same = true;
      for (int y = 0; y < 106 && same; ++y)
        for (int x = int(Art::sheetKeysLeft + keyWidth * k) + 4;
             x < int(Art::sheetKeysLeft + keyWidth * (k + 1)) - 4 && same; ++x)
          same = (sheet.getPixel32(x, y) == ArtPen::RED) == (alone.getPixel32(x, y) == ArtPen::RED);
      if (same) found = k;
    }
    ASSERT_GE(found, 0) << "number " << n;
    script += "click Room12Piano.button" + std::to_string(found + 1) + "\n";
  }
  walk(script + "expect message Room12Piano.pianoOpened.show\n");
}

// The book's ring: a gold flame where a candle burns.
TEST_F(Room12CluesTest, TheBooksRingLitOnTheCandlesOpensTheWayOut) {
  using Art = Room12Art;
  const auto book = painted("Room12Bookshelf_background", 1036, 720);
  std::string script = walkBefore(12, "click Room12CandlePuzzle.lock1");
  for (int k = 0; k < 8; ++k) {
    const double a = -3 * std::numbers::pi / 4 + k * std::numbers::pi / 4;
    for (auto [radius, first] : {std::pair{Art::innerRadius, 1}, {Art::outerRadius, 9}})
      if (book.getPixel32(int(Art::ringX + radius * std::cos(a)), int(Art::ringY + radius * std::sin(a))) ==
          ArtPen::GOLD)
        script += "click Room12CandlePuzzle.lock" + std::to_string(first + k) + "\n";
  }
  walk(script + "expect message Room12CandlePuzzle.exit.show\n");
}

// Lit and unlit candles differ.
TEST(Room12Art, ALitCandleShowsItsFlame) {
  const auto out = painted("Room12CandlePuzzle_lock16_s1", 128, 134);
  const auto lit = painted("Room12CandlePuzzle_lock11_s2", 128, 134);
  EXPECT_EQ(out.getPixel32(64, 20) >> 24, 0u);
  EXPECT_EQ(lit.getPixel32(64, 20), ArtPen::GOLD);
}

}  // namespace
