#pragma once
#include <vector>

#include "escapes/RoomScript.h"
#include "rooms/special01/RoomSpecial1Art.h"
#include "rooms/special01/RoomSpecial1DoorLock.h"
#include "rooms/special01/RoomSpecial1DoorSwap.h"
#include "rooms/special01/RoomSpecial1Final.h"
#include "rooms/special01/RoomSpecial1GearsBridge.h"
#include "rooms/special01/RoomSpecial1Hub.h"
#include "rooms/special01/RoomSpecial1ItemNames.h"
#include "rooms/special01/RoomSpecial1Items.h"
#include "rooms/special01/RoomSpecial1Kite.h"
#include "rooms/special01/RoomSpecial1Main.h"
#include "rooms/special01/RoomSpecial1RotationHint.h"
#include "rooms/special01/RoomSpecial1RotationLock.h"
#include "rooms/special01/RoomSpecial1Shield.h"
#include "rooms/special01/RoomSpecial1Steps.h"
#include "rooms/special01/RoomSpecial1SwordPuzzle.h"
#include "rooms/special01/RoomSpecial1Treasure.h"
#include "rooms/special01/RoomSpecial1Underwater.h"
#include "rooms/special01/RoomSpecial1WallSide.h"
#include "rooms/special01/SoundsRoomSpecial1.h"

namespace qg {

// The secret room behind the diamond door: the lava hall's burned door, the hub with its
// shield, sword, pool and lever lock, the treasure hall across the bridge, the drained
// pool and the last cave, left on a mended glider.
class RoomSpecial1 : public RoomScript<RoomSpecial1> {
 public:
  using Scenes =
      SceneList<RoomSpecial1Items, RoomSpecial1Main, RoomSpecial1DoorLock, RoomSpecial1DoorSwap,
                RoomSpecial1Final, RoomSpecial1GearsBridge, RoomSpecial1Hub, RoomSpecial1Kite,
                RoomSpecial1RotationHint, RoomSpecial1RotationLock, RoomSpecial1Shield,
                RoomSpecial1SwordPuzzle, RoomSpecial1Treasure, RoomSpecial1Underwater, RoomSpecial1WallSide>;
  using Sounds = SoundsRoomSpecial1;
  using Steps = RoomSpecial1Steps;
  using Names = RoomSpecial1ItemNames;
  using Art = RoomSpecial1Art;

  RoomSpecial1(IPackagePtr packageBacking, int seed);

  // A row of buttons shared by several dials; the shown switch state chooses the dial.
  // Each press counts as button index + switch index x buttons; solved when the last
  // presses are the sequence: the buttons and switches stop taking clicks, then
  // onComplete runs once.
  void customActionRotationSequence(const Sprites& buttons, const Sprites& rotatingElements,
                                    const Sprites& switchElements, std::vector<int> sequence,
                                    Predicate predicate = nullptr, Action onComplete = nullptr);
};

}  // namespace qg
