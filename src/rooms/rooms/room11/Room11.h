#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room11/Room11Art.h"
#include "rooms/room11/Room11Door.h"
#include "rooms/room11/Room11Hole.h"
#include "rooms/room11/Room11ItemNames.h"
#include "rooms/room11/Room11Items.h"
#include "rooms/room11/Room11Left.h"
#include "rooms/room11/Room11Main.h"
#include "rooms/room11/Room11Minigame.h"
#include "rooms/room11/Room11MinigameStatue.h"
#include "rooms/room11/Room11Right.h"
#include "rooms/room11/Room11Steps.h"
#include "rooms/room11/SoundsRoom11.h"

namespace qg {

// The chessboard hall: the lever in the left hall's column moves the king off a hole to a
// dark chamber, where the lit torch ends the darkness and the axe drains the water before
// the statue lock; the lock moves the queen off the crown, and the crown opens the great
// door. No diamond.
class Room11 : public RoomScript<Room11> {
 public:
  using Scenes = SceneList<Room11Door, Room11Hole, Room11Items, Room11Left, Room11Main, Room11Minigame,
                           Room11MinigameStatue, Room11Right>;
  using Sounds = SoundsRoom11;
  using Steps = Room11Steps;
  using Names = Room11ItemNames;
  using Art = Room11Art;

  Room11(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
