#pragma once
#include <SDL.h>

namespace rt::sdl {

// SDL keys to the key codes the game uses (letters and digits as upper-case ASCII,
// End 35, Escape 27, Back 8, ...).
class KeyMapper {
 public:
  // -1 for keys the game has no code for.
  static int keyCode(SDL_Keycode key);
};

}  // namespace rt::sdl
