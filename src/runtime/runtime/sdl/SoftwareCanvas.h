#pragma once
#include <SDL.h>

#include "runtime/BitmapData.h"

namespace rt::sdl {

// An off-screen surface with SDL's software renderer on it: drawing with no display
// and no video subsystem.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  bool ok() const { return _renderer != nullptr; }
  SDL_Renderer* renderer() { return _renderer; }
  int width() const { return _width; }
  int height() const { return _height; }
  // Transparent again.
  void clear();
  // The pixels drawn so far, straight alpha. Drawing onto a transparent surface leaves
  // premultiplied colour behind, so `fromTransparent` divides it back out.
  BitmapDataPtr read(bool fromTransparent);

 private:
  int _width, _height;
  SDL_Surface* _surface = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

}  // namespace rt::sdl
