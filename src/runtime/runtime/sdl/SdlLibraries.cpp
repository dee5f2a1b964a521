/*
 * Starts the font and image libraries through function-local statics, which run once even when
 * threads race for them and keep the result, so a failed start is not tried again.
 */
#include "runtime/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "runtime/Log.h"

namespace rt::sdl {

bool SdlLibraries::fonts() {
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::write(std::string("Fonts: cannot start the font library: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

bool SdlLibraries::images() {
  static const bool ok = [] {
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    int got = IMG_Init(wanted);
    if ((got & wanted) != wanted)
      Log::write(std::string("Images: some decoders are missing: ") + IMG_GetError());
    // PNG alone decides the answer; a missing JPEG decoder is only logged.
    return (got & IMG_INIT_PNG) != 0;
  }();
  return ok;
}

}  // namespace rt::sdl
