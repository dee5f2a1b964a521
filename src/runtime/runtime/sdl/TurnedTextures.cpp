/*
 * Draws rotated textures through a cache of copies already rotated. A draw looks up its entry by
 * what shapes the pixels; until that entry is met again in a later frame, or while the pixel
 * allowance or byte budget refuses it, SDL rotates the texture directly. Otherwise the rotation is
 * rendered once into a target texture, and later draws copy that. Each frame has to close with
 * endFrame, which renews the allowance and, after whole frames, advances the counter that
 * sightings and ageing are measured by.
 */
#include "runtime/sdl/TurnedTextures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/sdl/TextureBudget.h"

namespace rt::sdl {
namespace {
// Room around the turned corners for the turn's own rounding.
constexpr int MARGIN = 2;
// The kept turns made in one frame, by their pixels: many small ones, or one large one
// (the first is always made, so that every turn is kept in the end).
constexpr double TURN_PIXELS_A_FRAME = 192 * 1024;

// Counted at four bytes a pixel and widened before multiplying, so large sides do not overflow
// int: 300 by 200 gives 240000.
size_t area(int w, int h) {
  return size_t(w) * size_t(h) * 4;
}

// Sets the renderer's target for a while and puts back what it changes.
class TargetScope {
 public:
  TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
      : _renderer(renderer), _previous(SDL_GetRenderTarget(renderer)) {
    _clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &_clip);
    SDL_GetRenderDrawColor(renderer, &_r, &_g, &_b, &_a);
    SDL_GetRenderDrawBlendMode(renderer, &_blend);
    _ok = SDL_SetRenderTarget(renderer, target) == 0;
  }
  // The target goes back first, so that the clip is set on it and not on the texture; a null
  // rectangle leaves clipping off.
  ~TargetScope() {
    SDL_SetRenderTarget(_renderer, _previous);
    SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
    SDL_SetRenderDrawColor(_renderer, _r, _g, _b, _a);
    SDL_SetRenderDrawBlendMode(_renderer, _blend);
  }
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;
  bool ok() const { return _ok; }

 private:
  SDL_Renderer* _renderer;
  SDL_Texture* _previous;
  SDL_Rect _clip{};
  bool _clipped = false, _ok = false;
  Uint8 _r = 0, _g = 0, _b = 0, _a = 0;
  SDL_BlendMode _blend = SDL_BLENDMODE_NONE;
};
}  // namespace

TurnedTextures::TurnedTextures(SDL_Renderer* renderer) : _renderer(renderer) {}

// SDL_DestroyRenderer frees its textures as well, so this object has to go before the renderer
// does.
TurnedTextures::~TurnedTextures() {
  for (auto& [key, e] : _entries)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

// Target textures are required because turn() renders into one; a null renderer or a failed query
// gives false.
bool TurnedTextures::worthwhile(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

void TurnedTextures::draw(SDL_Texture* texture, uint64_t stamp, bool opaque, const SDL_FRect& dst,
                          double angle, SDL_FPoint centre, SDL_RendererFlip flip) {
  // The software renderer places a turned copy by the whole pixels of its rectangle.
  const int x = int(dst.x), y = int(dst.y), w = int(dst.w), h = int(dst.h);
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture, &scale);
  // The stamp changes with the pixels, so a new upload gets a new entry and the old one ages out.
  // Colour, alpha and blending are left out because they are applied at each copy.
  const Key key{stamp, w, h, centre.x, centre.y, angle, int(flip), int(scale)};
  auto [it, fresh] = _entries.try_emplace(key);
  Entry& e = it->second;
  // A second draw within the same frame finds lastUsed equal to _frame and does not count as a
  // sighting.
  const bool seenBefore = !fresh && e.lastUsed < _frame;
  e.lastUsed = _frame;
  // The test adds the unturned w * h, while turn() charges the larger turned bounds. With 163216
  // pixels already made, a 200 by 200 picture would reach 203216, over 196608, and waits for a
  // later frame.
  const bool mayTurn = seenBefore && (_madePixels == 0 || _madePixels + double(w) * h <= TURN_PIXELS_A_FRAME);
  if (!e.texture && (!mayTurn || w <= 0 || h <= 0 || !turn(e, texture, w, h, angle, centre, flip))) {
    SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, angle, &centre, flip);
    return;
  }
  // Read at every draw, since the source's modulation may have changed after the turn was made.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_SetTextureColorMod(e.texture, r, g, b);
  SDL_SetTextureAlphaMod(e.texture, a);
  // Copied over what is below, an opaque picture's turned corners must stay see-through.
  SDL_SetTextureBlendMode(e.texture, blend == SDL_BLENDMODE_NONE && opaque ? SDL_BLENDMODE_BLEND : blend);
  const SDL_Rect to{x + e.offsetX, y + e.offsetY, e.width, e.height};
  SDL_RenderCopy(_renderer, e.texture, nullptr, &to);
}

// Turns the texture once into a texture of the turned picture's bounds, as the turned
// copy would draw it at (0, 0).
bool TurnedTextures::turn(Entry& e, SDL_Texture* texture, int w, int h, double angle, SDL_FPoint centre,
                          SDL_RendererFlip flip) {
  const double rad = angle * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool first = true;
  for (auto [px, py] : {std::pair{0.0, 0.0}, {double(w), 0.0}, {double(w), double(h)}, {0.0, double(h)}}) {
    const double dx = px - centre.x, dy = py - centre.y;
    const double tx = centre.x + dx * c - dy * s, ty = centre.y + dx * s + dy * c;
    minX = first ? tx : std::min(minX, tx);
    maxX = first ? tx : std::max(maxX, tx);
    minY = first ? ty : std::min(minY, ty);
    maxY = first ? ty : std::max(maxY, ty);
    first = false;
  }
  // Offsets are relative to the unturned top left corner. A 100 by 50 picture turned 90 degrees
  // about (50, 25) spans x 25 to 75 and y -25 to 75, giving left 23, top -27, width 54 and height
  // 104.
  const int left = int(std::floor(minX)) - MARGIN, top = int(std::floor(minY)) - MARGIN;
  const int width = int(std::ceil(maxX)) + MARGIN - left, height = int(std::ceil(maxY)) + MARGIN - top;
  // A full budget refuses the new turn rather than evicting here; the caller then draws directly.
  if (bytes() + area(width, height) > TextureBudget::TURNED_BYTES) return false;
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* turned = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!turned) return false;
  // Saved because the source is rendered unmodulated below; otherwise its colour and alpha would
  // be applied twice, here and in draw().
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  SDL_GetTextureBlendMode(texture, &blend);
  bool ok = false;
  {
    // The block ends the scope, so the previous target is back before `turned` can be destroyed.
    TargetScope scope(_renderer, turned);
    if (scope.ok()) {
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
      SDL_RenderSetClipRect(_renderer, nullptr);
      SDL_RenderClear(_renderer);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the texels as they are
      // Shifts the picture so that its turned bounds start MARGIN pixels inside the texture.
      const SDL_FRect at{float(-left), float(-top), float(w), float(h)};
      ok = SDL_RenderCopyExF(_renderer, texture, nullptr, &at, angle, &centre, flip) == 0;
    }
  }
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, blend);
  if (!ok) {
    SDL_DestroyTexture(turned);
    return false;
  }
  SDL_SetTextureScaleMode(turned, SDL_ScaleModeNearest);
  e.texture = turned;
  e.offsetX = left;
  e.offsetY = top;
  e.width = width;
  e.height = height;
  ++_turns;
  _madePixels += double(width) * height;
  return true;
}

size_t TurnedTextures::bytes() const {
  size_t sum = 0;
  for (const auto& [key, e] : _entries)
    if (e.texture) sum += area(e.width, e.height);
  return sum;
}

void TurnedTextures::endFrame(bool whole) {
  // The allowance is renewed after partial frames too, though they leave _frame alone.
  _madePixels = 0;
  if (!whole) return;
  ++_frame;
  // Erasing from a std::map leaves iterators to other entries valid, so they can be held here.
  std::vector<std::pair<uint64_t, decltype(_entries)::iterator>> kept;
  for (auto it = _entries.begin(); it != _entries.end();) {
    // An entry drawn in the frame just ended is at 1 here. Entries that never got a texture go by
    // the same rule, which clears the angles a spinning picture passed through.
    if (_frame - it->second.lastUsed > TextureBudget::TURNED_UNUSED_FRAMES) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _entries.erase(it);
      continue;
    }
    if (it->second.texture) kept.emplace_back(it->second.lastUsed, it);
    ++it;
  }
  size_t total = bytes();
  if (total <= TextureBudget::TURNED_BYTES) return;
  std::sort(kept.begin(), kept.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  for (auto& [lastUsed, it] : kept) {
    if (total <= TextureBudget::TURNED_BYTES) break;
    total -= area(it->second.width, it->second.height);
    SDL_DestroyTexture(it->second.texture);
    _entries.erase(it);
  }
}

}  // namespace rt::sdl
