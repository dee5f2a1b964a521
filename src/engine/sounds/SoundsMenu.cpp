/*
 * Registers the vault and button sounds and ties one message to each.
 */
#include "sounds/SoundsMenu.h"

namespace qg {

SoundsMenu::SoundsMenu() {
  registerSound(Menu_VaultOpen);
  registerSound(Menu_ButtonClick);

  defineSounds("VaultOpen", {Menu_VaultOpen});
  defineSounds("Button.Click", {Menu_ButtonClick});
}

}  // namespace qg
