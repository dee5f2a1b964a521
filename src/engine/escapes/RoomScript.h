#pragma once
#include <memory>
#include <utility>

#include "escapes/Room.h"
#include "sounds/SoundsCommon.h"

namespace qg {

// The base of each room of the game, R being the room's own class: a room with its
// companion and its seed, whose messages are heard first by its own sound catalogue
// (R::Sounds) and then by the common one. A room states only what is its own:
//   class Room2 : public RoomScript<Room2> { using Sounds = SoundsRoom2; ... };
//   Room2::Room2(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {...}
// A room whose scenes or objects change order raises its version, the first byte of its
// record (1 until then): RoomScript(std::move(packageBacking), seed, 2).
template <class R>
class RoomScript : public Room {
 protected:
  RoomScript(IPackagePtr packageBacking, int seed, int version = 1)
      : Room(std::move(packageBacking), seed, true, version) {
    setSoundHandlers({std::make_shared<typename R::Sounds>(), std::make_shared<SoundsCommon>()});
  }
};

}  // namespace qg
