/*
 * Fills the sound table of room 14 in its constructor. It first registers the sound ids, then ties
 * event names, such as a sprite being shown or hidden, an item being used or a scene being pushed
 * or popped, to lists of those ids. Each id used in a definition is also in the registered list,
 * so a new sound needs an entry in both places.
 */
#include "rooms/room14/SoundsRoom14.h"

namespace qg {

SoundsRoom14::SoundsRoom14() {
  for (const char* id :
       {"Room14_LensIn", "Common_StoneDrawerOpen", "Common_StoneClick", "Room14_LaddersDown",
        "Room14_WoodRotate2", "Common_WoodenStickInsert", "Room14_CutRopePlanetFall", "Common_WoodWalk",
        "Room14_DeepMetalClick", "Room14_WoodRotate", "Room14_BowCrashDoor", "Room14_PlanetPutWoodOpen",
        "Common_MetalWalk", "Common_ChestOpen", "Room14_CutMetalPipes", "Room14_TableClean",
        "Common_WoodBoxClick"})
    registerSound(id);

  defineSounds("Room14Main.scope.show", {"Room14_LensIn"});
  defineSounds("Room14MinigameWall.hole.show", {"Common_StoneDrawerOpen"});
  defineSounds("Combination.next", {"Common_StoneClick"});
  defineSounds("Room14End.ledderDown.show", {"Room14_LaddersDown"});
  // rotator1 is bound to its empty-handed use and has a sound of its own; rotators 2 and 3 share
  // Room14_WoodRotate under $ keys.
  defineSounds("Room14MinigamePlanet.rotator1.used.emptyHanded", {"Room14_WoodRotate2"});
  defineSounds("Room14MinigameGarden.placePot.used.bushPot", {"Common_WoodenStickInsert"});
  defineSounds("Room14Right.planet.show", {"Room14_CutRopePlanetFall"});
  // The balcony alone has separate push and pop keys, wood going in and metal coming back; the
  // other scenes here are keyed with $ in the verb's place.
  defineSounds("SceneStack.push.Room14Balcony", {"Common_WoodWalk"});
  defineSounds("Combination2.next", {"Room14_DeepMetalClick"});
  defineSounds("Room14MinigamePlanet.rotator3.used.$", {"Room14_WoodRotate"});
  defineSounds("Room14Main.shoot.used.bowAndArrow", {"Room14_BowCrashDoor"});
  defineSounds("Room14MinigamePlanet.{putPlanet2|putPlanet}.hide", {"Room14_PlanetPutWoodOpen"});
  defineSounds(
      "SceneStack.$.{Room14Main|Room14MinigamePlanet|Room14Right|Room14MinigameWall|Room14Desk|Room14Scope}",
      {"Common_MetalWalk"});
  defineSounds("Room14Main.bow.show", {"Common_ChestOpen"});
  defineSounds("Room14CombinationLock.chain.used.pincers", {"Room14_CutMetalPipes"});
  defineSounds("Room14Desk.dust.hide", {"Room14_TableClean"});
  defineSounds("SceneStack.pop.Room14Balcony", {"Common_MetalWalk"});
  defineSounds("Room14MinigamePlanet.rotator2.used.$", {"Room14_WoodRotate"});
  defineSounds("Combination3.next", {"Common_WoodBoxClick"});
  defineSounds("SceneStack.$.{Room14End|Room14CombinationLock|Room14MinigameGarden}", {"Common_WoodWalk"});
}

}  // namespace qg
