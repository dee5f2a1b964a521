#pragma once
#include <SDL.h>

namespace rt::sdl {

// A window's size as the display server has it. SDL takes a full-screen request for
// granted and reports the screen's size even when no window manager carries it out;
// on X11 the window itself is asked.
class WindowSize {
 public:
  int width = 0, height = 0;

  static WindowSize real(SDL_Window* window);
  static WindowSize reported(SDL_Window* window);
  bool operator==(const WindowSize&) const = default;
};

}  // namespace rt::sdl
