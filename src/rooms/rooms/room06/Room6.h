#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room06/Room6Art.h"
#include "rooms/room06/Room6Fireplace.h"
#include "rooms/room06/Room6ItemNames.h"
#include "rooms/room06/Room6Items.h"
#include "rooms/room06/Room6Main.h"
#include "rooms/room06/Room6Painting.h"
#include "rooms/room06/Room6Steps.h"
#include "rooms/room06/Room6TableCenter.h"
#include "rooms/room06/Room6TableLeft.h"
#include "rooms/room06/Room6TableRight.h"
#include "rooms/room06/Room6Upper.h"
#include "rooms/room06/SoundsRoom6.h"

namespace qg {

// The hall with the chandelier: a slingshot made from a fork and a rubber tape brings the
// crystal down, the glass that the potion's lock releases frees the key from it, and the
// ladders lead up to the door that the key opens. Diamonds DIAMOND_5 and DIAMOND_6.
class Room6 : public RoomScript<Room6> {
 public:
  using Scenes = SceneList<Room6Items, Room6Main, Room6Fireplace, Room6Painting, Room6TableCenter,
                           Room6TableLeft, Room6TableRight, Room6Upper>;
  using Sounds = SoundsRoom6;
  using Steps = Room6Steps;
  using Names = Room6ItemNames;
  using Art = Room6Art;

  Room6(IPackagePtr packageBacking, int seed);

 private:
  std::shared_ptr<Room6Items> items;
  std::shared_ptr<Room6Main> main;
  std::shared_ptr<Room6Fireplace> fireplace;
  std::shared_ptr<Room6Painting> painting;
  std::shared_ptr<Room6TableCenter> tableCenter;
  std::shared_ptr<Room6TableLeft> tableLeft;
  std::shared_ptr<Room6TableRight> tableRight;
  std::shared_ptr<Room6Upper> upper;
};

}  // namespace qg
