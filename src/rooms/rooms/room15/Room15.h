#pragma once
#include "escapes/RoomScript.h"
#include "rooms/room15/Room15Art.h"
#include "rooms/room15/Room15Chest.h"
#include "rooms/room15/Room15Crystal.h"
#include "rooms/room15/Room15FinalPuzzle.h"
#include "rooms/room15/Room15FinalPuzzleHint.h"
#include "rooms/room15/Room15ItemNames.h"
#include "rooms/room15/Room15Items.h"
#include "rooms/room15/Room15LeftArea.h"
#include "rooms/room15/Room15Main.h"
#include "rooms/room15/Room15Pool.h"
#include "rooms/room15/Room15PoolPuzzle.h"
#include "rooms/room15/Room15RightArea.h"
#include "rooms/room15/Room15Steps.h"
#include "rooms/room15/Room15WorldListZoom.h"
#include "rooms/room15/SoundsRoom15.h"

namespace qg {

// The gem hall: three gems open three ways; the pool's tiles free the green one, the bell
// drops the chest's code device, the chest gives the blue one, and the crystal's swap
// puzzle opens the portal out.
class Room15 : public RoomScript<Room15> {
 public:
  using Scenes =
      SceneList<Room15Items, Room15Main, Room15Chest, Room15Crystal, Room15FinalPuzzle, Room15FinalPuzzleHint,
                Room15LeftArea, Room15Pool, Room15PoolPuzzle, Room15RightArea, Room15WorldListZoom>;
  using Sounds = SoundsRoom15;
  using Steps = Room15Steps;
  using Names = Room15ItemNames;
  using Art = Room15Art;

  Room15(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
