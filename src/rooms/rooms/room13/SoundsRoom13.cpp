/*
 * Registers the room's sounds, then binds each to the messages that play it. A message reads as
 * sender, member and event, such as Room13Right.wolf.hide. In the patterns, braces list
 * alternatives and $ stands for a part that may vary.
 */
#include "rooms/room13/SoundsRoom13.h"

namespace qg {

SoundsRoom13::SoundsRoom13() {
  // Every id used in the bindings below is registered here first; a new binding needs its sound in
  // this list as well.
  for (const char* id :
       {"Common_WoodWalk", "Common_StoneWalk", "Common_StoneDoorOpen", "Room13_PaintingFlip",
        "Room13_StoneHoleOpen", "Common_StoneClick", "Room13_PaintingOpen", "Room13_LiquidDropCage",
        "Common_GlowMarker", "Room13_Saw", "Room13_Wolf", "Room13_BrushClean", "Room13_KeyPopOut",
        "Common_SmallStoneInsert", "Room13_CutCloth", "Room13_ClosetMove", "Common_BookFlipPage",
        "Common_ChestOpen", "Room13_ChainsUnlock"})
    registerSound(id);

  // With $ in the event's place the row covers both push and pop of these scenes. The left and
  // right views have separate rows further down, because they sound of stone when pushed and of
  // wood when popped.
  defineSounds("SceneStack.$.{Room13Main|Room13Statue|Room13MinigameEnd}", {"Common_WoodWalk"});
  defineSounds("SceneStack.$.{Room13Desk|Room13Picture|Room13MinigameBrick|Room13Cage}",
               {"Common_StoneWalk"});
  defineSounds("Room13Main.openDoor.show", {"Common_StoneDoorOpen"});
  // This message and CombinationEnd.next carry no document name; the two senders keep the sounds
  // of the two locks apart.
  defineSounds("Combination.next", {"Room13_PaintingFlip"});
  defineSounds("Room13MinigameBrick.hole.show", {"Room13_StoneHoleOpen"});
  defineSounds("CombinationEnd.next", {"Common_StoneClick"});
  defineSounds("Room13Picture.crowbar.show", {"Room13_PaintingOpen"});
  defineSounds("Room13Left.cagedown.show", {"Room13_LiquidDropCage"});
  // One row serves the nine buttons s1 to s9, whatever the last part of the message is.
  defineSounds("Room13MinigameBrick.s$.used.$", {"Common_GlowMarker"});
  defineSounds("Room13Cage.chestCracked.show", {"Room13_Saw"});
  defineSounds("Room13Right.wolf.hide", {"Room13_Wolf"});
  defineSounds("Room13MinigameBrick.dirt.used.brush", {"Room13_BrushClean"});
  defineSounds("SceneStack.pop.{Room13Left|Room13Right}", {"Common_WoodWalk"});
  defineSounds("Room13Statue.key.show", {"Room13_KeyPopOut"});
  defineSounds("Room13MinigameEnd.componentsAdded.show", {"Common_SmallStoneInsert"});
  defineSounds("Room13Desk.leather.hide", {"Room13_CutCloth"});
  defineSounds("Room13Main.minigame.show", {"Room13_ClosetMove"});
  defineSounds("SceneStack.push.{Room13Left|Room13Right}", {"Common_StoneWalk"});
  defineSounds("SceneStack.push.Room13Notebook", {"Common_BookFlipPage"});
  defineSounds("Room13Cage.chestOpen.show", {"Common_ChestOpen"});
  defineSounds("Room13Left.beforeKey.hide", {"Room13_ChainsUnlock"});
}

}  // namespace qg
