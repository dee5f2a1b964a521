#pragma once
#include <memory>

#include "escapes/RoomScript.h"
#include "rooms/room01/Room1Art.h"
#include "rooms/room01/Room1Chest.h"
#include "rooms/room01/Room1Horse.h"
#include "rooms/room01/Room1House.h"
#include "rooms/room01/Room1ItemNames.h"
#include "rooms/room01/Room1Items.h"
#include "rooms/room01/Room1Main.h"
#include "rooms/room01/Room1Steps.h"
#include "rooms/room01/Room1Well.h"
#include "rooms/room01/SoundsRoom1.h"

namespace qg {

// The tutorial: a yard with a horse, a chest, a house window and a well. The
// companion leads the player from step to step and hint markers show what to click.
class Room1 : public RoomScript<Room1> {
 public:
  using Scenes = SceneList<Room1Items, Room1Main, Room1Chest, Room1Horse, Room1House, Room1Well>;
  using Sounds = SoundsRoom1;
  using Steps = Room1Steps;
  using Names = Room1ItemNames;
  using Art = Room1Art;

  Room1(IPackagePtr packageBacking, int seed);

 private:
  // Runs its action the first time it runs with its predicate passing; then is spent.
  Action actionOnce(Action action, Predicate predicate = nullptr);
  HintMarkerPtr marker(const rt::DisplayObjectPtr& target);

  std::shared_ptr<Room1Items> items;
  std::shared_ptr<Room1Main> main;
  std::shared_ptr<Room1Chest> chest;
  std::shared_ptr<Room1Horse> horse;
  std::shared_ptr<Room1House> house;
  std::shared_ptr<Room1Well> well;
};

}  // namespace qg
