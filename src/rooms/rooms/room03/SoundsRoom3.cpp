#include "rooms/room03/SoundsRoom3.h"

namespace qg {

SoundsRoom3::SoundsRoom3() {
  for (const char* id :
       {"Room3_WoodClockOpen", "Common_Paper", "Common_WoodWalk", "Common_Click", "Room3_StoneWoodWalk",
        "Room3_MoveJar", "Common_WoodDoorUnlockOpen", "Room3_WoodClockFix", "Common_WoodChestOpen",
        "Common_DoorLocked", "Room3_WoodClockClick"})
    registerSound(id);

  defineSounds("Room3Clock.faceOpen.show", {"Room3_WoodClockOpen"});
  defineSounds("SceneStack.push.Room3LetterZoom", {"Common_Paper"});
  // The main view is pushed only before the room is on stage, so its option never sounds.
  defineSounds("SceneStack.$.{Room3Main|Room3Clock|Room3Table|Room3Chest}", {"Common_WoodWalk"});
  defineSounds("Combination.next", {"Common_Click"});
  defineSounds("SceneStack.$.Room3Upstairs", {"Room3_StoneWoodWalk"});
  defineSounds("Room3Table.stuffMoved.show", {"Room3_MoveJar"});
  defineSounds("Room3Upstairs.doorOpen.show", {"Common_WoodDoorUnlockOpen"});
  defineSounds("Room3Clock.gearPlaced.show", {"Room3_WoodClockFix"});
  defineSounds("Room3Chest.chestOpen.show", {"Common_WoodChestOpen"});
  // Every item but the key, and none.
  defineSounds("Room3Upstairs.closedDoor.used.!key", {"Common_DoorLocked"});
  defineSounds("Room3Clock.circle$.used.$", {"Room3_WoodClockClick"});
}

}  // namespace qg
