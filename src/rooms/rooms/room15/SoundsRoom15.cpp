/*
 * Registers the room's sound ids, then binds each of them to one or more triggers. A trigger is a
 * dotted text made of a document or SceneStack, a part and an event, so it depends on the string
 * names given in the scene classes and not on C++ identifiers. The compiler cannot check these
 * texts.
 */
#include "rooms/room15/SoundsRoom15.h"

namespace qg {

SoundsRoom15::SoundsRoom15() {
  // Every id bound below is listed here, and every id here is bound below; keep both in step when
  // adding a sound.
  for (const char* id : {"Common_WoodChestOpen",
                         "Common_StoneWalk",
                         "Room15_StonePieceInsertRotate",
                         "Room15_MeltIce",
                         "Room15_BellDong",
                         "Room15_StoneRotate",
                         "Room15_BellRope",
                         "Room15_PaperDrop",
                         "Room15_PortalOpen",
                         "Room15_StoneSpikesOpen",
                         "Room15_MetalBlockerRotate",
                         "Room15_WaterLeak",
                         "Common_Paper",
                         "Room15_MetalBlockerRemove",
                         "Common_SmallStoneInsert",
                         "Room15_PortalMove",
                         "Room15_Dog1",
                         "Room15_Dog2",
                         "Room15_Dog3",
                         "Room15_Dog4",
                         "Common_StoneClick",
                         "Room15_StoneDrop",
                         "Room15_WoodChestClose"})
    registerSound(id);

  defineSounds("Room15Chest.openChest.show", {"Common_WoodChestOpen"});
  // The two literals join into one text, so the first must end with the bar that separates
  // Room15Crystal from Room15FinalPuzzle. Room15Pool is left out because it has its own sound
  // further down.
  defineSounds(
      "SceneStack.$.{Room15Main|Room15Chest|Room15PoolPuzzle|Room15RightArea|Room15LeftArea|Room15Crystal|"
      "Room15FinalPuzzle}",
      {"Common_StoneWalk"});
  defineSounds("Room15FinalPuzzle.missingPiece.used.missingPiece", {"Room15_StonePieceInsertRotate"});
  defineSounds("Room15LeftArea.melted.show", {"Room15_MeltIce"});
  defineSounds("Room15RightArea.ringer.used.$", {"Room15_BellDong"});
  defineSounds("Room15FinalPuzzle.swap.puzzle_slice$.puzzle_slice$", {"Room15_StonePieceInsertRotate"});
  // One line serves the whole grid: the $ stands where the tile names differ, from slice0 to
  // slice24.
  defineSounds("Room15PoolPuzzle.rotationPuzzle_slice$.used.$", {"Room15_StoneRotate"});
  defineSounds("Room15RightArea.ringer.show", {"Room15_BellRope"});
  defineSounds("Room15RightArea.paper.show", {"Room15_PaperDrop"});
  defineSounds("Room15Crystal.solved.show", {"Room15_PortalOpen"});
  defineSounds("Room15Main.{left|front|right}Diamond.show", {"Room15_StoneSpikesOpen"});
  defineSounds("Room15PoolPuzzle.rotatorPieceGood.show", {"Room15_MetalBlockerRotate"});
  defineSounds("Room15Pool.poolEmpty.show", {"Room15_WaterLeak"});
  defineSounds("SceneStack.push.{Room15WorldListZoom|Room15FinalPuzzleHint}", {"Common_Paper"});
  defineSounds("Room15PoolPuzzle.blocker.hide", {"Room15_MetalBlockerRemove"});
  defineSounds("Room15Chest.inserted.show", {"Common_SmallStoneInsert"});
  defineSounds("SceneStack.$.Room15Pool", {"Room15_PortalMove"});
  // The one trigger here with several sounds, four in all.
  defineSounds("Room15Chest.dog.show", {"Room15_Dog1", "Room15_Dog2", "Room15_Dog3", "Room15_Dog4"});
  // Names no room document, unlike most triggers here.
  defineSounds("MultiCombination.next", {"Common_StoneClick"});
  defineSounds("Room15RightArea.lock.show", {"Room15_StoneDrop"});
  defineSounds("Room15Chest.openChest.hide", {"Room15_WoodChestClose"});
}

}  // namespace qg
