#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room03/Room3Art.h"
#include "rooms/room03/Room3Chest.h"
#include "rooms/room03/Room3Clock.h"
#include "rooms/room03/Room3ItemNames.h"
#include "rooms/room03/Room3Items.h"
#include "rooms/room03/Room3LetterZoom.h"
#include "rooms/room03/Room3Main.h"
#include "rooms/room03/Room3Steps.h"
#include "rooms/room03/Room3Table.h"
#include "rooms/room03/Room3Upstairs.h"
#include "rooms/room03/SoundsRoom3.h"

namespace qg {

// The inside of a house: a table, a standing clock and stairs up to a locked door and a
// chest. The chest code is drawn on the clock and the order of the clock's circles in
// the letter.
class Room3 : public RoomScript<Room3> {
 public:
  using Scenes =
      SceneList<Room3Items, Room3Main, Room3Chest, Room3Clock, Room3LetterZoom, Room3Table, Room3Upstairs>;
  using Sounds = SoundsRoom3;
  using Steps = Room3Steps;
  using Names = Room3ItemNames;
  using Art = Room3Art;

  Room3(IPackagePtr packageBacking, int seed);

 private:
  std::shared_ptr<Room3Items> items;
  std::shared_ptr<Room3Main> main;
  std::shared_ptr<Room3Chest> chest;
  std::shared_ptr<Room3Clock> clock;
  std::shared_ptr<Room3LetterZoom> letterZoom;
  std::shared_ptr<Room3Table> table;
  std::shared_ptr<Room3Upstairs> upstairs;
};

}  // namespace qg
