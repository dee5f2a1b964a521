#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room13/Room13Art.h"
#include "rooms/room13/Room13Cage.h"
#include "rooms/room13/Room13Desk.h"
#include "rooms/room13/Room13ItemNames.h"
#include "rooms/room13/Room13Items.h"
#include "rooms/room13/Room13Left.h"
#include "rooms/room13/Room13Main.h"
#include "rooms/room13/Room13MinigameBrick.h"
#include "rooms/room13/Room13MinigameEnd.h"
#include "rooms/room13/Room13Notebook.h"
#include "rooms/room13/Room13Picture.h"
#include "rooms/room13/Room13Right.h"
#include "rooms/room13/Room13Statue.h"
#include "rooms/room13/Room13Steps.h"
#include "rooms/room13/SoundsRoom13.h"

namespace qg {

// The wolf and cage room: the meat sends the wolf from the door to the brick wall,
// whose nine buttons give the piece for the statue's key; the key and the acid bring the
// cage down to the chest with the components and the notes; the picture lock gives the
// crowbar for the crack, and the final lock behind it opens the door. Diamond DIAMOND_12.
class Room13 : public RoomScript<Room13> {
 public:
  using Scenes = SceneList<Room13Cage, Room13Desk, Room13Items, Room13Left, Room13Main, Room13MinigameEnd,
                           Room13MinigameBrick, Room13Right, Room13Statue, Room13Picture, Room13Notebook>;
  using Sounds = SoundsRoom13;
  using Steps = Room13Steps;
  using Names = Room13ItemNames;
  using Art = Room13Art;

  Room13(IPackagePtr packageBacking, int seed);
};

}  // namespace qg
