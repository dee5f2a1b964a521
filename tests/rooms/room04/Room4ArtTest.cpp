// Room 4 has no code: what its art must show is the winding key's state, so that each
// click visibly turns it, and the box once it is open.
#include <gtest/gtest.h>

#include <string>

#include "rooms/RoomWalkTest.h"
#include "rooms/room04/Room4Art.h"

using namespace qg;

namespace {

bool samePixels(const rt::BitmapData& a, const rt::BitmapData& b) {
  return a.width() == b.width() && a.height() == b.height() && bool(shows(a, b, 0, 0));
}

TEST(Room4ArtTest, EachTurnOfTheWindingKeyShowsAndTheBoxShowsOpen) {
  const auto upright = drawnPicture("Rooms/Room4", "Room4Mantle_inserted1");
  const auto across = drawnPicture("Rooms/Room4", "Room4Mantle_inserted2");
  const auto open = drawnPicture("Rooms/Room4", "Room4Mantle_boxOpen");  // painted, not a name box
  ASSERT_TRUE(upright && across);
  EXPECT_TRUE(open);
  EXPECT_FALSE(samePixels(*upright, *across)) << "a turn changes the key";
  EXPECT_TRUE(drawnPicture("Rooms/Room4", "Room4Main_boxOpen")) << "the main view shows the box open too";
}

}  // namespace
