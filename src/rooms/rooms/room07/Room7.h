#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room07/Room7Art.h"
#include "rooms/room07/Room7Box.h"
#include "rooms/room07/Room7Crane.h"
#include "rooms/room07/Room7Hint.h"
#include "rooms/room07/Room7ItemNames.h"
#include "rooms/room07/Room7Items.h"
#include "rooms/room07/Room7Ladders.h"
#include "rooms/room07/Room7Lantern.h"
#include "rooms/room07/Room7Main.h"
#include "rooms/room07/Room7PuzzleZoom.h"
#include "rooms/room07/Room7Steps.h"
#include "rooms/room07/SoundsRoom7.h"

namespace qg {

// A quarry: three ladder bars mend the ladder up to the crane, the dynamite blasts the
// way open and the crane's handles lift the stones off the exit.
class Room7 : public RoomScript<Room7> {
 public:
  using Scenes = SceneList<Room7Items, Room7Main, Room7Box, Room7Hint, Room7Ladders, Room7Lantern,
                           Room7PuzzleZoom, Room7Crane>;
  using Sounds = SoundsRoom7;
  using Steps = Room7Steps;
  using Names = Room7ItemNames;
  using Art = Room7Art;

  Room7(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
