/*
 * Reads a window's size from SDL or, on X11, from the display server, falling back to SDL's answer
 * when that query fails.
 */
#include "runtime/sdl/WindowSize.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace rt::sdl {

WindowSize WindowSize::reported(SDL_Window* window) {
  // Stays 0 by 0 for a null window.
  WindowSize size;
  if (window) SDL_GetWindowSize(window, &size.width, &size.height);
  return size;
}

WindowSize WindowSize::real(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes))
      return {attributes.width, attributes.height};
  }
#endif
  return reported(window);
}

}  // namespace rt::sdl
