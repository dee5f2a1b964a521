/*
 * Owns a surface and a software renderer that draws straight into its memory. When no renderer
 * could be made, clear does nothing and read returns the new bitmap as it is.
 */
#include "runtime/sdl/SoftwareCanvas.h"

#include <algorithm>
#include <string>

#include "runtime/Log.h"

namespace rt::sdl {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)) {
  _surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
  if (!_renderer) Log::write(std::string("Renderer: no software renderer: ") + SDL_GetError());
  clear();
}

SoftwareCanvas::~SoftwareCanvas() {
  // The renderer draws into the surface, so it has to go first.
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_surface) SDL_FreeSurface(_surface);
}

void SoftwareCanvas::clear() {
  if (!_renderer) return;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderClear(_renderer);
}

BitmapDataPtr SoftwareCanvas::read(bool fromTransparent) {
  auto out = std::make_shared<BitmapData>(_width, _height);
  if (!_renderer) return out;
  // SDL batches drawing, so pending calls must land in the surface before its pixels are read.
  SDL_RenderFlush(_renderer);
  SDL_ConvertPixels(_width, _height, _surface->format->format, _surface->pixels, _surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, out->data(), _width * 4);
  if (fromTransparent) {
    uint8_t* p = out->data();
    for (size_t i = 0; i + 3 < out->byteSize(); i += 4) {
      unsigned a = p[i + 3];
      if (a == 0 || a == 255) continue;
      // Rounded division: 64 stored at alpha 128 becomes (64 * 255 + 64) / 128 = 128. The cap
      // stops a colour above its alpha from wrapping around in the byte.
      for (int c = 0; c < 3; ++c) p[i + c] = uint8_t(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
  }
  out->touch();
  return out;
}

}  // namespace rt::sdl
