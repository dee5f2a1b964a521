#pragma once
#include <SDL.h>

#include <string_view>

namespace rt::sdl {

// The renderer a window draws with: the display's accelerated one, unless its GL runs on
// the processor (a virtual display, a machine without a graphics driver). There SDL's own
// software renderer draws our scenes many times cheaper (a room at rest: about a
// millisecond against sixteen, where one full-window copy alone costs five), and its
// window surface goes to the display as it is.
class WindowRenderer {
 public:
  struct Opened {
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;  // presenting waits for the display's refresh
  };
  // Null renderer when none can be made; vsync asks for the display's refresh.
  static Opened open(SDL_Window* window, bool vsync);
  // Whether a GL renderer's name (GL_RENDERER) is that of a rasterizer on the processor.
  static bool rasterizesOnProcessor(std::string_view glRenderer);
};

}  // namespace rt::sdl
