#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room08/Room8Art.h"
#include "rooms/room08/Room8BackWall.h"
#include "rooms/room08/Room8Chest.h"
#include "rooms/room08/Room8FrontWall.h"
#include "rooms/room08/Room8ItemNames.h"
#include "rooms/room08/Room8Items.h"
#include "rooms/room08/Room8LeftWall.h"
#include "rooms/room08/Room8Main.h"
#include "rooms/room08/Room8RightWall.h"
#include "rooms/room08/Room8Scroll.h"
#include "rooms/room08/Room8Steps.h"
#include "rooms/room08/SoundsRoom8.h"

namespace qg {

// A walled room: a plank bridges the right wall to the back wall, the hammer breaks the
// loose bricks free, crumbs bring a pigeon with the chest's code, and the chest's key
// and the bricks open the back wall's window.
class Room8 : public RoomScript<Room8> {
 public:
  using Scenes = SceneList<Room8Items, Room8Main, Room8BackWall, Room8Chest, Room8FrontWall, Room8LeftWall,
                           Room8RightWall, Room8Scroll>;
  using Sounds = SoundsRoom8;
  using Steps = Room8Steps;
  using Names = Room8ItemNames;
  using Art = Room8Art;

  Room8(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
