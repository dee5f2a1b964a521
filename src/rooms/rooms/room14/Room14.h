#pragma once
#include "escapes/RoomScript.h"
#include "rooms/room14/Room14Art.h"
#include "rooms/room14/Room14Balcony.h"
#include "rooms/room14/Room14CombinationLock.h"
#include "rooms/room14/Room14Desk.h"
#include "rooms/room14/Room14End.h"
#include "rooms/room14/Room14ItemNames.h"
#include "rooms/room14/Room14Items.h"
#include "rooms/room14/Room14Main.h"
#include "rooms/room14/Room14MinigameGarden.h"
#include "rooms/room14/Room14MinigamePlanet.h"
#include "rooms/room14/Room14MinigameWall.h"
#include "rooms/room14/Room14Right.h"
#include "rooms/room14/Room14Scope.h"
#include "rooms/room14/Room14Steps.h"
#include "rooms/room14/SoundsRoom14.h"

namespace qg {

// The observatory: the wall compartment gives the lens and a planet, the planet device
// the bow, the shot opens the balcony, and the chained lock lets the ladder down.
class Room14 : public RoomScript<Room14> {
 public:
  using Scenes = SceneList<Room14Balcony, Room14CombinationLock, Room14Items, Room14Desk, Room14Main,
                           Room14MinigamePlanet, Room14MinigameWall, Room14Right, Room14MinigameGarden,
                           Room14End, Room14Scope>;
  using Sounds = SoundsRoom14;
  using Steps = Room14Steps;
  using Names = Room14ItemNames;
  using Art = Room14Art;

  Room14(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
