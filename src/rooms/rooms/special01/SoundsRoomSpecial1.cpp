/*
 * Registers the room's sound ids and then ties message patterns to them, all in the constructor. A
 * key reads from owner to event, as in RoomSpecial1Main.doorOpen.show; braces hold alternatives
 * and $ stands for a part that varies. Keys are plain strings, so renaming a document, sprite or
 * item elsewhere would silence its row without a build error.
 */
#include "rooms/special01/SoundsRoomSpecial1.h"

namespace qg {

SoundsRoomSpecial1::SoundsRoomSpecial1() {
  // Holds each id once, though three of the 25 serve two definitions: Common_StoneDoorOpen,
  // Common_RockWalk and Common_StoneWalk.
  for (const char* id : {"Common_StoneDrawerOpen",
                         "Common_Paper",
                         "RoomSpecial1_ShaftOpen",
                         "RoomSpecial1_PutStoneInLava",
                         "Common_StoneClick",
                         "Common_StoneDoorOpen",
                         "Common_RockWalk",
                         "Common_SmallStoneRotate",
                         "Common_GenericItemZoom",
                         "RoomSpecial1_WaterCool",
                         "RoomSpecial1_TakeLava",
                         "RoomSpecial1_ShieldDrop",
                         "Common_StoneWalk",
                         "RoomSpecial1_KeyholeOpen",
                         "RoomSpecial1_PutDragonCloth",
                         "RoomSpecial1_StonePull",
                         "RoomSpecial1_Lever",
                         "RoomSpecial1_SwordStopWater",
                         "Common_SwapPuzzleTile",
                         "Common_StoneRotate",
                         "RoomSpecial1_BridgeFall",
                         "RoomSpecial1_LeverPut",
                         "RoomSpecial1_ClothTie",
                         "RoomSpecial1_StoneClickWater",
                         "RoomSpecial1_ShovelRocks"})
    registerSound(id);

  defineSounds("RoomSpecial1RotationLock.keySlot.show", {"Common_StoneDrawerOpen"});
  defineSounds("SceneStack.push.RoomSpecial1RotationHint", {"Common_Paper"});
  defineSounds("RoomSpecial1Underwater.trayOpen.show", {"RoomSpecial1_ShaftOpen"});
  defineSounds("RoomSpecial1Main.stonePlaced.show", {"RoomSpecial1_PutStoneInLava"});
  // The one key that names neither a scene nor a document of this room.
  defineSounds("Combination.next", {"Common_StoneClick"});
  defineSounds("RoomSpecial1Main.doorOpen.show", {"Common_StoneDoorOpen"});
  // The hub sounds different on the way in and out, Common_StoneWalk on push and Common_RockWalk
  // on pop, so it has two rows and stays out of the $ patterns for scenes.
  defineSounds("SceneStack.pop.RoomSpecial1Hub", {"Common_RockWalk"});
  defineSounds("RoomSpecial1Shield.rotator$.used.$", {"Common_SmallStoneRotate"});
  defineSounds("SceneStack.push.RoomSpecial1Kite", {"Common_GenericItemZoom"});
  // The $ stands where other rows write push or pop, so entering and leaving sound alike.
  defineSounds("SceneStack.$.{RoomSpecial1WallSide|RoomSpecial1DoorLock}", {"Common_RockWalk"});
  defineSounds("RoomSpecial1Hub.water.used.moldBucketLava", {"RoomSpecial1_WaterCool"});
  // The last part is the item used, by its name in RoomSpecial1Items: moldBucket here,
  // moldBucketLava once it is filled.
  defineSounds("RoomSpecial1Main.lavaFiller.used.moldBucket", {"RoomSpecial1_TakeLava"});
  defineSounds("RoomSpecial1Hub.shieldDown.show", {"RoomSpecial1_ShieldDrop"});
  defineSounds("SceneStack.push.RoomSpecial1Hub", {"Common_StoneWalk"});
  defineSounds("RoomSpecial1DoorSwap.keyHole.show", {"RoomSpecial1_KeyholeOpen"});
  defineSounds("RoomSpecial1Kite.leather.show", {"RoomSpecial1_PutDragonCloth"});
  // Each of the two pulls hides one picture, stone1 and then stone2. Hiding stone3 has no row,
  // since that is the stone being taken.
  defineSounds("RoomSpecial1WallSide.stone{1|2}.hide", {"RoomSpecial1_StonePull"});
  defineSounds("RoomSpecial1Treasure.openDoor.show", {"Common_StoneDoorOpen"});
  defineSounds("RoomSpecial1RotationLock.lever{Big|Small}.show", {"RoomSpecial1_Lever"});
  defineSounds("RoomSpecial1SwordPuzzle.sword.show", {"RoomSpecial1_SwordStopWater"});
  defineSounds("RoomSpecial1DoorSwap.swap.swap_slice$.swap_slice$", {"Common_SwapPuzzleTile"});
  defineSounds("RoomSpecial1RotationLock.button$.used.$", {"Common_StoneRotate"});
  defineSounds("RoomSpecial1Hub.bridgeDown.show", {"RoomSpecial1_BridgeFall"});
  // The adjacent literals join into one pattern, so each piece but the last must end in a bar,
  // with no space at the seams.
  defineSounds(
      "SceneStack.$.{RoomSpecial1RotationLock|RoomSpecial1Underwater|RoomSpecial1Treasure|"
      "RoomSpecial1SwordPuzzle|"
      "RoomSpecial1DoorSwap|RoomSpecial1Final|RoomSpecial1GearsBridge|RoomSpecial1Shield}",
      {"Common_StoneWalk"});
  defineSounds("RoomSpecial1RotationLock.placeLever.hide", {"RoomSpecial1_LeverPut"});
  defineSounds("RoomSpecial1Kite.tied$.show", {"RoomSpecial1_ClothTie"});
  // The rotation lock has sprites of the same names; the document's name in front keeps the two
  // sounds apart.
  defineSounds("RoomSpecial1SwordPuzzle.button$.used.$", {"RoomSpecial1_StoneClickWater"});
  defineSounds("RoomSpecial1Main.dig.used.shovel", {"RoomSpecial1_ShovelRocks"});
}

}  // namespace qg
