/*
 * Registers room 4's eleven sound ids, then ties each to one pattern of events: a picture showing
 * or hiding, or a scene change. The ids are plain strings, so both places must spell them alike.
 */
#include "rooms/room04/SoundsRoom4.h"

namespace qg {

SoundsRoom4::SoundsRoom4() {
  for (const char* id : {"Room4_PutGlowStone", "Room4_SecretStairsOpen", "Room4_KeyRotate", "Room4_BookOpen",
                         "Room4_KeyInsert", "Room4_BookBuckle", "Room4_BrickRemove", "Room4_PistolShot",
                         "Common_WoodChestOpen", "Common_GenericItemZoom", "Common_WoodWalk"})
    registerSound(id);

  defineSounds("Room4Bookcase.glowStone.show", {"Room4_PutGlowStone"});
  defineSounds("Room4Fireplace.stairs.show", {"Room4_SecretStairsOpen"});
  // Matches inserted2 and inserted3, the later turns of the winding key; inserted1 has its own
  // insertion sound below.
  defineSounds("Room4Mantle.inserted{2|3}.show", {"Room4_KeyRotate"});
  defineSounds("Room4Book.openBook.show", {"Room4_BookOpen"});
  defineSounds("Room4Mantle.inserted1.show", {"Room4_KeyInsert"});
  defineSounds("Room4Book.buckle$.hide", {"Room4_BookBuckle"});
  defineSounds("Room4Fireplace.brick.hide", {"Room4_BrickRemove"});
  defineSounds("Room4BookcaseBack.cap.hide", {"Room4_PistolShot"});
  defineSounds("Room4Mantle.boxOpen.show", {"Common_WoodChestOpen"});
  defineSounds("SceneStack.push.{Room4Musket|Room4Book}", {"Common_GenericItemZoom"});
  // No scene stands both here and in the push rule above, so the two zooms get no walking sound.
  defineSounds(
      "SceneStack.$.{Room4Main|Room4Bookcase|Room4BookcaseBack|Room4Chair|Room4Fireplace|Room4Mantle}",
      {"Common_WoodWalk"});
}

}  // namespace qg
