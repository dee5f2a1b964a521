/*
 * Registers room 5's sound ids and then ties each of them to a pattern of game messages. The
 * patterns spell out scene and sprite names as plain text, so renaming a scene or sprite means
 * changing its pattern here too.
 */
#include "rooms/room05/SoundsRoom5.h"

namespace qg {

SoundsRoom5::SoundsRoom5() {
  for (const char* id :
       {"Common_Paper", "Room5_SkullMove", "Room5_ChestOpenSword", "Common_StoneRotate",
        "Common_StoneDoorOpen", "Room5_CandleMatch", "Room5_StoneBlockMove", "Common_SmallStoneInsert",
        "Common_StoneWalk", "Common_MetalClick", "Common_StoneDrawerOpen"})
    registerSound(id);

  defineSounds("SceneStack.push.Room5Paper", {"Common_Paper"});
  defineSounds("Room5Statue.skeleton.hide", {"Room5_SkullMove"});
  defineSounds("Room5Statue.coverOpen.show", {"Room5_ChestOpenSword"});
  // One row serves button1 to button4, since the number in the name is left open.
  defineSounds("Room5TombOpen.button$.used.$", {"Common_StoneRotate"});
  defineSounds("Room5Door.openDoor.show", {"Common_StoneDoorOpen"});
  defineSounds("Room5Paper.keyMapLit.show", {"Room5_CandleMatch"});
  defineSounds("Room5Tomb.tombTopOpen.show", {"Room5_StoneBlockMove"});
  defineSounds("Room5TombOpen.circle.show", {"Common_SmallStoneInsert"});
  // The paper zoom is not among these: it has its own sound on the way in, none out.
  defineSounds("SceneStack.$.{Room5Main|Room5Door|Room5Statue|Room5StatueBase|Room5Tomb|Room5TombOpen}",
               {"Common_StoneWalk"});
  // Each side names nine shields, three colours by three places, so the pattern itself does not
  // ask that both shields have the same colour.
  defineSounds("Room5StatueBase.swap.{red|green|blue}Shield{1|2|3}.{red|green|blue}Shield{1|2|3}",
               {"Common_MetalClick"});
  defineSounds("Room5StatueBase.boxDoorOpen.show", {"Common_StoneDrawerOpen"});
}

}  // namespace qg
