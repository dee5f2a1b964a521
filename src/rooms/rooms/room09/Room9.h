#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room09/Room9Art.h"
#include "rooms/room09/Room9BirdCage.h"
#include "rooms/room09/Room9Book.h"
#include "rooms/room09/Room9BowlMagicZoom.h"
#include "rooms/room09/Room9Cabinet.h"
#include "rooms/room09/Room9Door.h"
#include "rooms/room09/Room9ItemNames.h"
#include "rooms/room09/Room9Items.h"
#include "rooms/room09/Room9Lock.h"
#include "rooms/room09/Room9Main.h"
#include "rooms/room09/Room9Pipes.h"
#include "rooms/room09/Room9Pot.h"
#include "rooms/room09/Room9Steps.h"
#include "rooms/room09/Room9Wood.h"
#include "rooms/room09/SoundsRoom9.h"

namespace qg {

// The room with the bird cage over the iron pot: two flints light the logs under the pot,
// the blower fans the fire and the cage comes down; its lock gives the key to the cabinet,
// whose pipes fill the glass; the bowl, the feather, the rat tail and the glass make the
// potion that shrinks the player to the door's hole. Diamond DIAMOND_8.
class Room9 : public RoomScript<Room9> {
 public:
  using Scenes = SceneList<Room9Items, Room9Main, Room9BirdCage, Room9Book, Room9BowlMagicZoom, Room9Cabinet,
                           Room9Door, Room9Lock, Room9Pipes, Room9Pot, Room9Wood>;
  using Sounds = SoundsRoom9;
  using Steps = Room9Steps;
  using Names = Room9ItemNames;
  using Art = Room9Art;

  Room9(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
