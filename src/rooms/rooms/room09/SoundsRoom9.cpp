#include "rooms/room09/SoundsRoom9.h"

namespace qg {

SoundsRoom9::SoundsRoom9() {
  for (const char* id :
       {"Room9_ClothRemove", "Common_StoneWalk", "Common_MetalClick", "Room9_BirdCageOpen",
        "Room9_CabinetLocked", "Common_GenericItemZoom", "Room9_GlassLiquid", "Room9_HumanToMouse",
        "Room9_MoveBooks", "Room9_PotSwap", "Room9_WoodBucketMove", "Room9_PlaceLogs",
        "Room9_CabinetUnlockOpen", "Room9_BellowsFire", "Room9_BonfireStone"})
    registerSound(id);

  // The first match wins. The zoom and the door are not among the walking views: the
  // zoom opens with its own sound and closes silently, the door shrinks the player.
  defineSounds("Room9BirdCage.rag.hide", {"Room9_ClothRemove"});
  defineSounds(
      "SceneStack.$.{Room9Main|Room9BirdCage|Room9Book|Room9Cabinet|Room9Lock|Room9Pipes|Room9Pot|Room9Wood}",
      {"Common_StoneWalk"});
  defineSounds("Combination.next", {"Common_MetalClick"});
  defineSounds("Room9BirdCage.cageClosed.hide", {"Room9_BirdCageOpen"});
  defineSounds("Room9Cabinet.cabinetDoor.used.!key", {"Room9_CabinetLocked"});
  defineSounds("SceneStack.push.Room9BowlMagicZoom", {"Common_GenericItemZoom"});
  defineSounds("Room9Pipes.fullGlass.show", {"Room9_GlassLiquid"});
  defineSounds("SceneStack.push.Room9Door", {"Room9_HumanToMouse"});
  defineSounds("Room9Cabinet.openDrawer.show", {"Room9_MoveBooks"});
  defineSounds("Room9Pipes.swap.element$.element$", {"Room9_PotSwap"});
  defineSounds("Room9Wood.appleBoxMoved.show", {"Room9_WoodBucketMove"});
  defineSounds("Room9Pot.logsPot.show", {"Room9_PlaceLogs"});
  defineSounds("Room9Cabinet.openCabinet.show", {"Room9_CabinetUnlockOpen"});
  // The blower's fanning shows the rag in the same step; only the rag's message sounds.
  defineSounds("Room9BirdCage.rag.show", {"Room9_BellowsFire"});
  defineSounds("Room9Pot.fire.show", {"Room9_BonfireStone"});
}

}  // namespace qg
