/*
 * Registers the sound ids shared by the rooms, then ties message patterns to them; one pattern may
 * list several ids, as adding an item does.
 */
#include "sounds/SoundsCommon.h"

namespace qg {

SoundsCommon::SoundsCommon() {
  registerSound(Common_ItemSelect);
  registerSound(Common_DiamondPickup);
  registerSound(Common_PickUpItem);
  registerSound(Common_PickUpItem2);
  registerSound(Common_LevelComplete);

  // The order is the priority: the first pattern that fits a message wins.
  defineSounds("Inventory.deselect.$", {Common_ItemSelect});
  // Plain and numbered diamonds have separate patterns, all leading to the same pickup sound.
  defineSounds("$.{diamond|ruby}.hide", {Common_DiamondPickup});
  defineSounds("$.diamond1.hide", {Common_DiamondPickup});
  defineSounds("$.diamond2.hide", {Common_DiamondPickup});
  defineSounds("Inventory.swap.$.$", {Common_ItemSelect});
  defineSounds("Inventory.add.$", {Common_PickUpItem, Common_PickUpItem2});
  defineSounds("room.exit.roomFinished", {Common_LevelComplete});
  defineSounds("Inventory.select.$", {Common_ItemSelect});
}

}  // namespace qg
