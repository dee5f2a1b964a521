#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room05/Room5Art.h"
#include "rooms/room05/Room5Door.h"
#include "rooms/room05/Room5ItemNames.h"
#include "rooms/room05/Room5Items.h"
#include "rooms/room05/Room5Main.h"
#include "rooms/room05/Room5Paper.h"
#include "rooms/room05/Room5Statue.h"
#include "rooms/room05/Room5StatueBase.h"
#include "rooms/room05/Room5Steps.h"
#include "rooms/room05/Room5Tomb.h"
#include "rooms/room05/Room5TombOpen.h"
#include "rooms/room05/SoundsRoom5.h"

namespace qg {

// A hall with a statue, a tomb and a locked door. Three shield puzzles in the statue's
// base give one key half, the skeleton hides the other; the circle they make turns in
// the tomb and opens it on the door key.
class Room5 : public RoomScript<Room5> {
 public:
  using Scenes = SceneList<Room5Items, Room5Main, Room5Door, Room5Paper, Room5Statue, Room5StatueBase,
                           Room5Tomb, Room5TombOpen>;
  using Sounds = SoundsRoom5;
  using Steps = Room5Steps;
  using Names = Room5ItemNames;
  using Art = Room5Art;

  Room5(IPackagePtr packageBacking, int seed);

  // Shield groups swapped home so far; the third opens the box.
  int counter = 0;

 private:
  // Run by each shield group once it is home.
  Action customAction3Solved;

  std::shared_ptr<Room5Items> items;
  std::shared_ptr<Room5Main> main;
  std::shared_ptr<Room5Door> door;
  std::shared_ptr<Room5Paper> paper;
  std::shared_ptr<Room5Statue> statue;
  std::shared_ptr<Room5StatueBase> statueBase;
  std::shared_ptr<Room5Tomb> tomb;
  std::shared_ptr<Room5TombOpen> tombOpen;
};

}  // namespace qg
