#pragma once
#include <SDL.h>

#include "runtime/Stage.h"
#include "runtime/sdl/FrameRecord.h"

namespace rt::sdl {

// What lies under a veil (a see-through upright rectangle over all that shows, as
// behind a transparent close-up), with the veil, composed once into a texture while it
// stays as it was, for a renderer whose blending is done pixel by pixel (the software
// one): a frame then copies it and draws only what is above the veil.
class ComposedBelow {
 public:
  explicit ComposedBelow(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~ComposedBelow();
  ComposedBelow(const ComposedBelow&) = delete;
  ComposedBelow& operator=(const ComposedBelow&) = delete;

  // The topmost veil of the frame, or null.
  static const DisplayObject* findVeil(const Stage& stage, const Matrix& view);
  // Whether the composition of everything up to `veil` is the one kept; when it is not,
  // the next one is to be made into target().
  bool kept(const Stage& stage, const Matrix& view, const DisplayObject& veil);
  // The texture of the composition, the output's size; null when none can be made.
  SDL_Texture* target();
  // Copies the composition over the whole output.
  void copy();
  // No composition is kept.
  void forget();

  int compositions() const { return _compositions; }

 private:
  SDL_Renderer* _renderer;
  SDL_Texture* _texture = nullptr;
  int _width = 0, _height = 0;
  FrameRecord _record;
  int _compositions = 0;
};

}  // namespace rt::sdl
