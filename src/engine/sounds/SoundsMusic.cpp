/*
 * Registers the background track and ties one message to it.
 */
#include "sounds/SoundsMusic.h"

namespace qg {

SoundsMusic::SoundsMusic() {
  registerSound(Music_Background);

  defineSounds("Music.Background", {Music_Background});
}

}  // namespace qg
