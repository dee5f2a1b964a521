/*
 * Registers room 11's fourteen sounds, then ties each to the event that plays it. Event names are
 * built from document, sprite and what happened, so renaming a sprite silences its sound unless
 * the name changes here too.
 */
#include "rooms/room11/SoundsRoom11.h"

namespace qg {

// The ids in the loop and the rows below pair one to one; a new sound needs an entry in both.
SoundsRoom11::SoundsRoom11() {
  for (const char* id :
       {"Room11_LargeDoorOpen", "Common_StoneHammerSmash", "Common_StoneWalk", "Common_StoneClick",
        "Room11_StoneDiskRemove", "Room11_Torch", "Room11_CoinInsertBoxOpen", "Room11_Fire",
        "Room11_LeverKingMove", "Room11_SpearWaterLeak", "Common_WoodenStickInsert", "Room11_QueenDrop",
        "Common_SmallStoneInsert", "Common_SmallStoneRotate"})
    registerSound(id);

  defineSounds("Room11Door.doorOpen.show", {"Room11_LargeDoorOpen"});
  defineSounds("Room11Left.loweredColumn.show", {"Common_StoneHammerSmash"});
  // The $ takes the place of a part that varies, so one row covers the moves between views.
  defineSounds("SceneStack.$.$", {"Common_StoneWalk"});
  defineSounds("Combination.next", {"Common_StoneClick"});
  defineSounds("Room11Left.solvedColumn.show", {"Room11_StoneDiskRemove"});
  defineSounds("Room11Left.fire.used.torch", {"Room11_Torch"});
  defineSounds("Room11Right.coinBox.used.coin", {"Room11_CoinInsertBoxOpen"});
  defineSounds("Room11Hole.darkness.hide", {"Room11_Fire"});
  defineSounds("Room11Left.leverMoved.show", {"Room11_LeverKingMove"});
  defineSounds("Room11Hole.tubeBroken.show", {"Room11_SpearWaterLeak"});
  defineSounds("Room11Left.insertedLever.show", {"Common_WoodenStickInsert"});
  defineSounds("Room11Main.crown.show", {"Room11_QueenDrop"});
  defineSounds("Room11MinigameStatue.lock1.show", {"Common_SmallStoneInsert"});
  // Here one row serves all eighteen tiles, slice0 to slice17.
  defineSounds("Room11Minigame.rotationPuzzle_slice$.used.$", {"Common_SmallStoneRotate"});
}

}  // namespace qg
