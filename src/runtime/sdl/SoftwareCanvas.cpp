/*
 * Draws in memory with an SDL software renderer over an ARGB surface, and copies the result out as
 * an RGBA bitmap.
 */
#include "runtime/sdl/SoftwareCanvas.h"

#include <algorithm>
#include <string>

#include "runtime/Log.h"

namespace rt::sdl {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Without a renderer, clear does nothing and read returns the bitmap as newly made.
  if (!renderer_) Log::write(std::string("Renderer: no software renderer: ") + SDL_GetError());
  clear();
}

SoftwareCanvas::~SoftwareCanvas() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::clear() {
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
}

BitmapDataPtr SoftwareCanvas::read(bool fromTransparent) {
  auto out = std::make_shared<BitmapData>(width_, height_);
  if (!renderer_) return out;
  // SDL may still hold queued drawing; the surface is complete only after the flush.
  SDL_RenderFlush(renderer_);
  SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                    SDL_PIXELFORMAT_RGBA32, out->data(), width_ * 4);
  if (fromTransparent) {
    uint8_t* p = out->data();
    for (size_t i = 0; i + 3 < out->byteSize(); i += 4) {
      unsigned a = p[i + 3];
      // Alpha 0 would divide by zero, and 255 changes nothing.
      if (a == 0 || a == 255) continue;
      // Undoes the multiplication by alpha, rounding to nearest: 64 at alpha 128 gives (16320 +
      // 64) / 128 = 128. The cap holds channels that exceed their alpha.
      for (int c = 0; c < 3; ++c) p[i + c] = uint8_t(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
  }
  out->touch();
  return out;
}

}  // namespace rt::sdl
