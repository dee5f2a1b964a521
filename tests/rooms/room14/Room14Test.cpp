// Room 14 through real clicks: the planet spots, and the ring spots that record the ring
// they turn.
#include <gtest/gtest.h>

#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room14/Room14MinigamePlanet.h"

using namespace qg;

namespace {

class Room14Test : public RoomWalkTest {};

// Both planets, the wall lock opened on the way.
const std::string planetsInHand = R"(room 14
click Room14Main.rightdoor
click Room14Right.minigame
click Room14MinigameWall.lock8
click Room14MinigameWall.lock8
click Room14MinigameWall.lock8
click Room14MinigameWall.lock7
click Room14MinigameWall.lock7
click Room14MinigameWall.lock6
click Room14MinigameWall.lock5
click Room14MinigameWall.lock4
click Room14MinigameWall.lock3
click Room14MinigameWall.lock2
click Room14MinigameWall.lock2
click Room14MinigameWall.lock1
click Room14MinigameWall.lock1
click Room14MinigameWall.lock1
click Room14MinigameWall.planet2
back
click Room14Right.desk
click Room14Desk.sissors
back
item sissors
click Room14Right.planetBeforeFall
click Room14Right.planet
back
click Room14Main.beforeSolve
)";

}  // namespace

TEST_F(Room14Test, AWrongPlanetIsRefusedAndTheRingsShowAfterTheSecondPlanet) {
  walk(planetsInHand + R"(item planet2
click Room14MinigamePlanet.putPlanet
item planet1
click Room14MinigamePlanet.putPlanet
expect message Room14MinigamePlanet.lock2.show
)");
  auto planet = scene<Room14MinigamePlanet>(5);
  EXPECT_TRUE(planet->putPlanet2->enabled());
  EXPECT_FALSE(planet->rotator1->enabled()) << "one planet in: no rings yet";
  EXPECT_TRUE(walker->room()->inventory()->hasItem(
      std::dynamic_pointer_cast<Document>(walker->room()->scenes()[2])->object("planet2")));
}

TEST_F(Room14Test, ARingSpotRecordsTheRingItTurnsAndNothingBeforeTheRingsShow) {
  walk(planetsInHand + R"(item planet1
click Room14MinigamePlanet.putPlanet
click Room14MinigamePlanet.lock2
item planet2
click Room14MinigamePlanet.putPlanet2
click Room14MinigamePlanet.lock2
)");
  const auto& record = walker->room()->replay();
  ASSERT_GE(record.size(), 6u);
  // The last input is rotator2 (scene code 7, object 2); the spot clicked before the
  // rings showed left nothing between the first planet and the second.
  EXPECT_EQ(record[record.size() - 2], 7);
  EXPECT_EQ(record[record.size() - 1], 2);
  EXPECT_EQ(record[record.size() - 4], 7);
  EXPECT_EQ(record[record.size() - 3], 9) << "putPlanet2";
}
