/*
 * Translates SDL key symbols into the game's numeric codes, by arithmetic for runs of consecutive
 * symbols and by a lookup table for the rest. The result depends on the key alone, as modifiers
 * are not passed in.
 */
#include "runtime/sdl/KeyMapper.h"

#include <unordered_map>

#include "runtime/Event.h"

namespace rt::sdl {

int KeyMapper::keyCode(SDL_Keycode key) {
  // SDL names letter keys by their lower-case character, so SDLK_c gives 'A' + 2 = 67, with or
  // without Shift.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // F5 gives 112 + 4 = 116. The run stops at F12 because SDL's symbols for F13 onwards do not
  // follow on from it.
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  // Keypad 7 gives 97 + 6 = 103. SDL places keypad 0 after keypad 9, so it cannot join this run
  // and has its own entry in the table.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  // Built on the first call that gets this far, then reused. Left and right modifier keys share
  // one code, so the game cannot tell them apart.
  static const std::unordered_map<SDL_Keycode, int> table = {{SDLK_BACKSPACE, Key::BACK},
                                                             {SDLK_AC_BACK, Key::BACK},
                                                             {SDLK_RETURN, Key::ENTER},
                                                             {SDLK_KP_ENTER, Key::ENTER},
                                                             {SDLK_ESCAPE, Key::ESCAPE},
                                                             {SDLK_SPACE, Key::SPACE},
                                                             {SDLK_END, Key::END},
                                                             {SDLK_HOME, 36},
                                                             {SDLK_PAGEUP, 33},
                                                             {SDLK_PAGEDOWN, 34},
                                                             {SDLK_LEFT, Key::LEFT},
                                                             {SDLK_UP, Key::UP},
                                                             {SDLK_RIGHT, Key::RIGHT},
                                                             {SDLK_DOWN, Key::DOWN},
                                                             {SDLK_TAB, 9},
                                                             {SDLK_INSERT, 45},
                                                             {SDLK_DELETE, 46},
                                                             {SDLK_KP_0, 96},
                                                             {SDLK_LSHIFT, 16},
                                                             {SDLK_RSHIFT, 16},
                                                             {SDLK_LCTRL, 17},
                                                             {SDLK_RCTRL, 17},
                                                             {SDLK_LALT, 18},
                                                             {SDLK_RALT, 18}};
  auto it = table.find(key);
  return it == table.end() ? -1 : it->second;
}

}  // namespace rt::sdl
