/*
 * Registers room 6's sound ids and ties each to the messages that play it. The order of the rows
 * matters where two patterns could fit one message, and scene and sprite names in the patterns
 * must match those of the documents.
 */
#include "rooms/room06/SoundsRoom6.h"

namespace qg {

SoundsRoom6::SoundsRoom6() {
  for (const char* id :
       {"Common_LaddersWalk", "Room6_GlassClick", "Common_WoodWalk", "Common_WoodDoorUnlockOpen",
        "Room6_LaddersPut", "Room6_StoppleRemove", "Room6_PotionPoured", "Room6_PotionReady",
        "Common_DoorLocked", "Room6_SlingshotChandalier", "Room6_PaintingRemove"})
    registerSound(id);

  // The first match wins: the upper level's ladders come before the other views' steps.
  defineSounds("SceneStack.$.Room6Upper", {"Common_LaddersWalk"});
  defineSounds("Combination.next", {"Room6_GlassClick"});
  defineSounds(
      "SceneStack.$.{Room6Main|Room6Fireplace|Room6Painting|Room6TableCenter|Room6TableLeft|Room6TableRight}",
      {"Common_WoodWalk"});
  // Tied to the hall's picture because using the key on the upper door flips to that sprite.
  defineSounds("Room6Main.doorUnlocked.show", {"Common_WoodDoorUnlockOpen"});
  defineSounds("Room6Main.ladders.show", {"Room6_LaddersPut"});
  defineSounds("Room6TableRight.potionOpen.show", {"Room6_StoppleRemove"});
  defineSounds("Room6TableCenter.potionPoured.show", {"Room6_PotionPoured"});
  defineSounds("Room6TableRight.specialGlass.show", {"Room6_PotionReady"});
  defineSounds("Room6Upper.lockedDoor.used.!key", {"Common_DoorLocked"});
  // The shot is heard through the crystal's appearance on the centre table, which the same action
  // toggles.
  defineSounds("Room6TableCenter.crystalDropped.show", {"Room6_SlingshotChandalier"});
  defineSounds("Room6Painting.rubbertapeCut.show", {"Room6_PaintingRemove"});
}

}  // namespace qg
