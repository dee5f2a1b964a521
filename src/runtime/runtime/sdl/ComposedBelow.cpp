/*
 * Finds the last veil drawn and decides, frame by frame, whether what lies up to it is drawn,
 * composed into a texture or copied from it. next() comes first in a frame, since target() makes
 * the texture in the size next() noted.
 */
#include "runtime/sdl/ComposedBelow.h"

#include <algorithm>
#include <cmath>

#include "runtime/Sprite.h"

namespace rt::sdl {
namespace {
constexpr double EPS = 1e-9;

// A turned rectangle's bounds could cover the area while its corners leave some of it bare.
bool upright(const Matrix& m) {
  return std::abs(m.b) < EPS && std::abs(m.c) < EPS;
}

// A see-through rectangle of its own covering `area`. What it is drawn with does not
// matter: the composition holds whatever was drawn up to it.
bool isVeil(const DisplayObject& node, const Matrix& m, double alpha, const Rectangle& area) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (!sprite || !node.children().empty() || !upright(m) || node.scrollRect()) return false;
  const auto& fills = sprite->graphics().fills();
  if (fills.size() != 1 || fills[0].kind != Graphics::Kind::Rect) return false;
  // The alphas multiply down the tree: a fill of 0.5 in a node of 0.8 gives 0.4. A product of 0 or
  // 1 makes no veil.
  const double a = fills[0].alpha * alpha;
  if (a <= 0 || a >= 1) return false;
  const Rectangle r = m.applyToRect(fills[0].rect);
  return r.x <= area.x && r.y <= area.y && r.right() >= area.right() && r.bottom() >= area.bottom();
}

Rectangle intersection(const Rectangle& a, const Rectangle& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// In drawing order; the last veil found wins. A veil covers what shows of the stage:
// its area, cut by the clips it lies in.
void find(const DisplayObject& node, const Matrix& parent, double alpha, Rectangle area,
          const DisplayObject*& veil) {
  if (!node.visible() || node.alpha() <= 0) return;
  const Matrix m = parent * node.localMatrix();
  const double a = alpha * node.alpha();
  if (isVeil(node, m, a, area)) veil = &node;
  // `area` is this call's own copy, so the clip narrows it for the children and not for the
  // siblings.
  if (const auto& scroll = node.scrollRect()) area = intersection(area, m.applyToRect(*scroll));
  for (const auto& child : node.children()) find(*child, m, a, area, veil);
}
}  // namespace

ComposedBelow::~ComposedBelow() {
  if (_texture) SDL_DestroyTexture(_texture);
}

const DisplayObject* ComposedBelow::findVeil(const Stage& stage, const Matrix& view) {
  const Rectangle area = view.applyToRect({0, 0, stage.stageWidth(), stage.stageHeight()});
  const DisplayObject* veil = nullptr;
  for (const auto& child : stage.children())
    find(*child, view * stage.localMatrix(), stage.alpha(), area, veil);
  return veil;
}

ComposedBelow::Way ComposedBelow::next(const Stage& stage, const Matrix& view, const DisplayObject& veil) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_renderer, &w, &h);
  // changed() stands first in the condition so that it runs on every frame, a resized one too.
  const bool same = !_record.changed(stage, view, w, h, &veil) && w == _width && h == _height;
  _width = w;
  _height = h;
  if (!same) _composed = false;
  // Three like frames in a row go Straight, Compose, Copy, provided target() gave a texture for
  // the second.
  return !same ? Way::Straight : _composed ? Way::Copy : Way::Compose;
}

SDL_Texture* ComposedBelow::target() {
  int w = 0, h = 0;
  if (_texture &&
      (SDL_QueryTexture(_texture, nullptr, nullptr, &w, &h) != 0 || w != _width || h != _height)) {
    SDL_DestroyTexture(_texture);
    _texture = nullptr;
  }
  if (!_texture && _width > 0 && _height > 0)
    _texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _width, _height);
  if (!_texture) return nullptr;
  // Set before anything is drawn: the caller has to fill the texture in this same frame, as the
  // next like one only copies it. Without a texture it stays false and Compose is tried again.
  _composed = true;
  ++_compositions;
  return _texture;
}

void ComposedBelow::copy() {
  if (!_texture) return;
  SDL_RenderSetClipRect(_renderer, nullptr);
  // The composition replaces the output's pixels; blending would mix them with what was there.
  SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
}

void ComposedBelow::forget() {
  _record.forget();
  _composed = false;
}

}  // namespace rt::sdl
