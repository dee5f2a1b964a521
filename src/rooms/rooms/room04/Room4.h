#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room04/Room4Art.h"
#include "rooms/room04/Room4Book.h"
#include "rooms/room04/Room4Bookcase.h"
#include "rooms/room04/Room4BookcaseBack.h"
#include "rooms/room04/Room4Chair.h"
#include "rooms/room04/Room4Fireplace.h"
#include "rooms/room04/Room4ItemNames.h"
#include "rooms/room04/Room4Items.h"
#include "rooms/room04/Room4Main.h"
#include "rooms/room04/Room4Mantle.h"
#include "rooms/room04/Room4Musket.h"
#include "rooms/room04/Room4Steps.h"
#include "rooms/room04/SoundsRoom4.h"

namespace qg {

// A room with a fireplace, a mantle, a chair and a bookcase. No stock puzzle: items are
// taken, combined and used; the musket and the book are lent to close-ups, and the
// winding key opens the box on the mantle with the key to the stairs in the fireplace.
class Room4 : public RoomScript<Room4> {
 public:
  using Scenes = SceneList<Room4Items, Room4Main, Room4Book, Room4Bookcase, Room4BookcaseBack, Room4Chair,
                           Room4Fireplace, Room4Mantle, Room4Musket>;
  using Sounds = SoundsRoom4;
  using Steps = Room4Steps;
  using Names = Room4ItemNames;
  using Art = Room4Art;

  Room4(IPackagePtr packageBacking, int seed);

 private:
  std::shared_ptr<Room4Items> items;
  std::shared_ptr<Room4Main> main;
  std::shared_ptr<Room4Book> book;
  std::shared_ptr<Room4Bookcase> bookcase;
  std::shared_ptr<Room4BookcaseBack> bookcaseBack;
  std::shared_ptr<Room4Chair> chair;
  std::shared_ptr<Room4Fireplace> fireplace;
  std::shared_ptr<Room4Mantle> mantle;
  std::shared_ptr<Room4Musket> musket;
};

}  // namespace qg
