/*
 * Registers room 1's sound ids first, then ties event names to them. Each id used in a
 * defineSounds() call also stands in the registration list, so a new sound needs an entry in both
 * places.
 */
#include "rooms/room01/SoundsRoom1.h"

namespace qg {

SoundsRoom1::SoundsRoom1() {
  for (const char* id :
       {"Common_WoodChestOpen", "Common_EarthWalk", "Common_WoodBoxClick", "Room1_WindowOpen",
        "Room1_WaterHorse", "Room1_WaterGrab", "Room1_ActorDialogClick", "Room1_PutSaddle"})
    registerSound(id);

  defineSounds("Room1Chest.chestOpen.show", {"Common_WoodChestOpen"});
  defineSounds("SceneStack.$.$", {"Common_EarthWalk"});
  defineSounds("Combination.next", {"Common_WoodBoxClick"});
  defineSounds("Room1House.windowOpen.show", {"Room1_WindowOpen"});
  defineSounds("Room1Horse.horseDown.show", {"Room1_WaterHorse"});
  defineSounds("Room1Well.well.hide", {"Room1_WaterGrab"});
  // The two actor events share one sound.
  defineSounds("actor.show", {"Room1_ActorDialogClick"});
  defineSounds("Room1Horse.saddle.show", {"Room1_PutSaddle"});
  defineSounds("actor.used.$", {"Room1_ActorDialogClick"});
}

}  // namespace qg
