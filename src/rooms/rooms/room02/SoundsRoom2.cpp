/*
 * Registers room 2's sound ids, then ties them to sprite, dial and scene events.
 */
#include "rooms/room02/SoundsRoom2.h"

namespace qg {

SoundsRoom2::SoundsRoom2() {
  for (const char* id : {"Room2_PullArrowOut", "Common_StoneClick", "Common_GrassWalk", "Common_StoneWalk",
                         "Room2_ArrowBridgeFall", "Room2_Spyglass", "Room2_BowDrop"})
    registerSound(id);

  defineSounds("Room2LeftStatue.arrow.hide", {"Room2_PullArrowOut"});
  defineSounds("Combination.next", {"Common_StoneClick"});
  // Entering one of these three scenes sounds like grass and leaving it like stone, so push and
  // pop are defined apart; the two scope views below use one sound for both.
  defineSounds("SceneStack.push.{Room2LeftStatue|Room2RightStatue|Room2Down}", {"Common_GrassWalk"});
  defineSounds("SceneStack.pop.{Room2LeftStatue|Room2RightStatue|Room2Down}", {"Common_StoneWalk"});
  defineSounds("Room2Main.bridgeDown.show", {"Room2_ArrowBridgeFall"});
  defineSounds("SceneStack.$.{Room2Window|Room2Drawbridge}", {"Room2_Spyglass"});
  defineSounds("Room2Main.bowDown.show", {"Room2_BowDrop"});
}

}  // namespace qg
