#pragma once

namespace rt::sdl {

// Starts the SDL companion libraries once, on first need. None of them needs a
// display: fonts and images work headless.
class SdlLibraries {
 public:
  static bool fonts();   // SDL2_ttf
  static bool images();  // SDL2_image (PNG, JPEG)
};

}  // namespace rt::sdl
