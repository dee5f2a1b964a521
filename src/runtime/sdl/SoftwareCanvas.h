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

  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() { return renderer_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Transparent again.
  void clear();
  // The pixels drawn so far, straight alpha. Drawing onto a transparent surface leaves
  // premultiplied colour behind, so `fromTransparent` divides it back out.
  BitmapDataPtr read(bool fromTransparent);

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace rt::sdl
