/*
 * Registers the room's sound ids, then ties each to the message that plays it. Messages are built
 * from document and sprite names, so renaming either silences the sound unless the pattern here
 * follows.
 */
#include "rooms/room07/SoundsRoom7.h"

namespace qg {

SoundsRoom7::SoundsRoom7() {
  for (const char* id :
       {"Room7_PutDynamite", "Room7_DynamiteExplosion", "Common_LaddersWalk", "Room7_LaddersFix",
        "Common_WoodWalk", "Common_SwapPuzzleTile", "Room7_WoodBoxForceOpen", "Room7_LanternPlace",
        "Common_Paper", "Room7_Handle", "Room7_CraneLiftStones"})
    registerSound(id);

  defineSounds("Room7Main.bombPlaced.show", {"Room7_PutDynamite"});
  defineSounds("Room7Main.stones.show", {"Room7_DynamiteExplosion"});
  // The crane is absent from the wood-walk list below because it is reached by ladder and has its
  // own sound.
  defineSounds("SceneStack.$.Room7Crane", {"Common_LaddersWalk"});
  defineSounds("Room7Ladders.ladders.show", {"Room7_LaddersFix"});
  defineSounds("SceneStack.$.{Room7Main|Room7Box|Room7Lantern|Room7Ladders|Room7PuzzleZoom}",
               {"Common_WoodWalk"});
  defineSounds("Room7PuzzleZoom.swap.$.$", {"Common_SwapPuzzleTile"});
  defineSounds("Room7Box.boxOpened.show", {"Room7_WoodBoxForceOpen"});
  defineSounds("Room7Crane.lanternPlaced.show", {"Room7_LanternPlace"});
  defineSounds("SceneStack.push.Room7Hint", {"Common_Paper"});
  // One pattern serves all four handles, as the number is left open.
  defineSounds("Room7Crane.handle$.used.$", {"Room7_Handle"});
  defineSounds("Room7Main.hole.show", {"Room7_CraneLiftStones"});
}

}  // namespace qg
