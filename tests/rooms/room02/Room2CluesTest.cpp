// Room 2's clue and its solution come from the same facts: the window's code opens the
// statue, and the window and the dials draw the symbols of those facts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rooms/RoomWalkTest.h"
#include "rooms/room02/Room2.h"
#include "rooms/room02/Room2Clues.h"

using namespace qg;

namespace {

// Compares the statue's lock and the drawn pictures with Room2Clues. The walk test builds its
// clicks from CODE itself, so it follows a changed code without an edit, then checks that the lock
// opened and that the flags on the symbols agree. The art tests draw each expected symbol as a
// lone tile and look for it in the window's panes and in the dial pictures.
class Room2CluesTest : public RoomWalkTest {};

TEST_F(Room2CluesTest, TheWindowsCodeOpensTheStatue) {
  std::string script = "room 2\nclick Room2Main.rightStatue\n";
  // A dial starts on symbol 1, so a code value of 4 takes three clicks and a value of 1 takes
  // none.
  for (size_t dial = 0; dial < Room2Clues::CODE.size(); ++dial)
    for (int turn = 1; turn < Room2Clues::CODE[dial]; ++turn)
      script += "click Room2RightStatue.lock" + std::to_string(dial + 1) + "\n";
  walk(script);
  EXPECT_TRUE(scene<Room2Main>(1)->bowDown->enabled()) << "the bow has fallen";
  auto statue = scene<Room2RightStatue>(5);
  for (size_t dial = 0; dial < Room2Clues::CODE.size(); ++dial) {
    const auto& symbols = statue->lockCollection_cCollection.at(dial);
    for (size_t k = 0; k < symbols.size(); ++k)
      EXPECT_EQ(symbols[k]->isCorrect, int(k) + 1 == Room2Clues::CODE[dial]) << "dial " << dial + 1;
  }
}

TEST(Room2Art, TheWindowShowsEachDialsCodeSymbolAsTheDialDrawsIt) {
  auto window = drawnPicture("Rooms/Room2", "Room2Window_background");
  ASSERT_TRUE(window);
  for (size_t dial = 0; dial < Room2Clues::CODE.size(); ++dial) {
    const auto pane = Room2Art::windowPane(dial);
    EXPECT_TRUE(shows(*window,
                      tileAlone(Room2Clues::symbolOf(Room2Clues::CODE[dial]), int(pane.w), int(pane.h),
                                Room2Art::GLASS, ArtPen::INK),
                      int(pane.x), int(pane.y)))
        << "dial " << dial + 1;
  }
}

TEST(Room2Art, EveryDialStateDrawsItsOwnSymbol) {
  // The set holds raw pixels: two states drawn alike would collapse into one entry and leave the
  // count short of the number of symbols.
  std::set<std::vector<uint8_t>> faces;
  for (int k = 1; k <= int(Room2Clues::SYMBOLS.size()); ++k) {
    auto face = drawnPicture("Rooms/Room2", "Room2RightStatue_lock5_c" + std::to_string(k));
    ASSERT_TRUE(face) << k;
    EXPECT_TRUE(shows(*face,
                      tileAlone(Room2Clues::symbolOf(k), face->width(), face->height(), Room2Art::STONE,
                                Room2Art::DARK_STONE),
                      0, 0))
        << k;
    faces.emplace(face->data(), face->data() + face->byteSize());
  }
  EXPECT_EQ(faces.size(), Room2Clues::SYMBOLS.size());
}

}  // namespace
