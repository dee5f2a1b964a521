/*
 * Registers the room's sound ids, then binds each one to the message that plays it. Most messages
 * are spelled as document, sprite and event, so they must follow any rename of those.
 */
#include "rooms/room08/SoundsRoom8.h"

namespace qg {

SoundsRoom8::SoundsRoom8() {
  // Each id bound below appears here, so a new sound needs a line in both places.
  for (const char* id : {"Room8_BreadThrowBird", "Common_WoodChestOpen", "Common_StoneHammerSmash",
                         "Common_WoodBoxClick", "Common_StoneWalk", "Room8_WoodPlankPlace",
                         "Room8_WindowLocked", "Room8_PutBricks", "Room8_UnlockWindowOpen", "Common_Paper"})
    registerSound(id);

  defineSounds("Room8LeftWall.pigeon.show", {"Room8_BreadThrowBird"});
  defineSounds("Room8Chest.chestOpen.show", {"Common_WoodChestOpen"});
  defineSounds("Room8RightWall.bricks$.used.hammer", {"Common_StoneHammerSmash"});
  // Names no document, so the binding is not tied to the chest's dials by name.
  defineSounds("Combination.next", {"Common_WoodBoxClick"});
  // The scroll is left out of this list of views because it is a zoom with its own paper sound,
  // bound below.
  defineSounds(
      "SceneStack.$.{Room8Main|Room8BackWall|Room8Chest|Room8FrontWall|Room8LeftWall|Room8RightWall}",
      {"Common_StoneWalk"});
  defineSounds("Room8RightWall.plank.show", {"Room8_WoodPlankPlace"});
  defineSounds("Room8BackWall.unlockWindow.used.!key", {"Room8_WindowLocked"});
  defineSounds("Room8BackWall.bricksPlaced.show", {"Room8_PutBricks"});
  defineSounds("Room8BackWall.windowOpen.show", {"Room8_UnlockWindowOpen"});
  defineSounds("SceneStack.push.Room8Scroll", {"Common_Paper"});
}

}  // namespace qg
