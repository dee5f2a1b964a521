#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room02/Room2Art.h"
#include "rooms/room02/Room2Down.h"
#include "rooms/room02/Room2Drawbridge.h"
#include "rooms/room02/Room2ItemNames.h"
#include "rooms/room02/Room2Items.h"
#include "rooms/room02/Room2LeftStatue.h"
#include "rooms/room02/Room2Main.h"
#include "rooms/room02/Room2RightStatue.h"
#include "rooms/room02/Room2Steps.h"
#include "rooms/room02/Room2Window.h"
#include "rooms/room02/SoundsRoom2.h"

namespace qg {

// Before a raised drawbridge: the scope (held, never spent) shows the window and the
// bridge, the right statue's dials drop the bow, and bow and arrow shoot the strap.
class Room2 : public RoomScript<Room2> {
 public:
  using Scenes = SceneList<Room2Items, Room2Main, Room2Down, Room2Drawbridge, Room2LeftStatue,
                           Room2RightStatue, Room2Window>;
  using Sounds = SoundsRoom2;
  using Steps = Room2Steps;
  using Names = Room2ItemNames;
  using Art = Room2Art;

  Room2(IPackagePtr packageBacking, int seed);

 private:
  std::shared_ptr<Room2Items> items;
  std::shared_ptr<Room2Main> main;
  std::shared_ptr<Room2Down> down;
  std::shared_ptr<Room2Drawbridge> drawbridge;
  std::shared_ptr<Room2LeftStatue> leftStatue;
  std::shared_ptr<Room2RightStatue> rightStatue;
  std::shared_ptr<Room2Window> window;
};

}  // namespace qg
