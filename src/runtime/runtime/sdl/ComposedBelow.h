#pragma once
#include <SDL.h>

#include "runtime/Stage.h"
#include "runtime/sdl/FrameRecord.h"

namespace rt::sdl {

// What lies under a veil (a see-through upright rectangle over all that shows, as
// behind a transparent close-up), with the veil, composed once into a texture when it is
// seen as it was in two frames running, for a renderer whose blending is done pixel by
// pixel (the software one): the frames after copy it and draw only what is above the
// veil. While it changes from frame to frame (a fade) it is drawn as before.
class ComposedBelow {
 public:
  explicit ComposedBelow(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~ComposedBelow();
  ComposedBelow(const ComposedBelow&) = delete;
  ComposedBelow& operator=(const ComposedBelow&) = delete;

  // The topmost veil of the frame, or null.
  static const DisplayObject* findVeil(const Stage& stage, const Matrix& view);
  enum class Way { Straight, Compose, Copy };
  // How the frame draws what is up to `veil`: straight, as when there is no veil; into
  // target(), then copied; or copy() of the composition kept.
  Way next(const Stage& stage, const Matrix& view, const DisplayObject& veil);
  // The texture to compose into, the output's size; null when none can be made.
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
  bool _composed = false;  // the texture holds what the record tells
  int _compositions = 0;
};

}  // namespace rt::sdl
