/*
 * Keeps SDL textures made from bitmaps, one entry for each bitmap and form. A lookup in get
 * decides whether the entry's texture is stale and, if so, has upload prepare the pixels, convert
 * them to the renderer's format and write them in. endFrame advances the frame counter that get
 * stamps on entries, then drops those unused for long or whose bitmap is gone. The cache owns the
 * textures, so a pointer from get is for drawing now, not for keeping.
 */
#include "runtime/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/Log.h"

namespace rt::sdl {
namespace {
// Counted in endFrame calls: an entry last used at frame 10 is still kept at frame 190 and dropped
// when the counter reaches 191.
constexpr uint64_t KEEP_UNUSED_FRAMES = 180;

bool sameTransform(const ColorTransform& a, const ColorTransform& b) {
  return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
         a.blueMultiplier == b.blueMultiplier && a.alphaMultiplier == b.alphaMultiplier &&
         a.redOffset == b.redOffset && a.greenOffset == b.greenOffset && a.blueOffset == b.blueOffset &&
         a.alphaOffset == b.alphaOffset;
}

uint8_t apply(uint8_t v, double mul, double off) {
  // Clamped before narrowing, so a result cannot wrap: 200 * 1.5 gives 300 and is stored as 255,
  // 100 * 0.5 - 60 gives -10 and is stored as 0.
  return uint8_t(std::clamp(std::lround(v * mul + off), 0L, 255L));
}

// RGBA pixels in the form asked for.
std::vector<uint8_t> prepared(const BitmapData& data, TextureCache::Form form, const ColorTransform& ct) {
  std::vector<uint8_t> px(data.data(), data.data() + data.byteSize());
  bool transformed =
      form == TextureCache::Form::Transformed || form == TextureCache::Form::TransformedPremultiplied;
  bool premultiplied =
      form == TextureCache::Form::Premultiplied || form == TextureCache::Form::TransformedPremultiplied;
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    if (transformed) {
      px[i] = apply(px[i], ct.redMultiplier, ct.redOffset);
      px[i + 1] = apply(px[i + 1], ct.greenMultiplier, ct.greenOffset);
      px[i + 2] = apply(px[i + 2], ct.blueMultiplier, ct.blueOffset);
      px[i + 3] = apply(px[i + 3], ct.alphaMultiplier, ct.alphaOffset);
    }
    // This follows the transform, so colour is scaled by the transformed alpha.
    if (premultiplied) {
      // Adding 127 makes the division round to nearest: colour 200 at alpha 128 gives 25727 / 255
      // = 100.
      for (int c = 0; c < 3; ++c) px[i + c] = uint8_t((px[i + c] * px[i + 3] + 127) / 255);
    }
  }
  return px;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), format_(SDL_PIXELFORMAT_ARGB8888) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
    // The renderer's own first format blits fastest; keep ARGB8888 when it is offered.
    bool argb =
        std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                  uint32_t(SDL_PIXELFORMAT_ARGB8888)) != info.texture_formats + info.num_texture_formats;
    if (!argb) format_ = info.texture_formats[0];
  }
}

TextureCache::~TextureCache() {
  // The renderer must still exist here, since SDL frees a renderer's textures along with it.
  for (auto& [key, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

bool TextureCache::upload(Entry& e, const BitmapData& data, Form form) {
  if (e.texture && (e.width != data.width() || e.height != data.height())) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, data.width(), data.height());
    if (!e.texture) {
      Log::write(std::string("Renderer: cannot create a texture: ") + SDL_GetError());
      return false;
    }
    e.width = data.width();
    e.height = data.height();
  }
  std::vector<uint8_t> rgba = prepared(data, form, e.transform);
  std::vector<uint8_t> native(rgba.size());
  SDL_ConvertPixels(data.width(), data.height(), SDL_PIXELFORMAT_RGBA32, rgba.data(), data.width() * 4,
                    format_, native.data(), data.width() * 4);
  SDL_UpdateTexture(e.texture, nullptr, native.data(), data.width() * 4);
  ++uploads_;
  return true;
}

SDL_Texture* TextureCache::get(const BitmapDataPtr& data, Form form, const ColorTransform& transform) {
  if (!data || data->empty()) return nullptr;
  Entry& e = entries_[{data.get(), form}];
  bool transformed = form == Form::Transformed || form == Form::TransformedPremultiplied;
  // The key holds an address, which a new bitmap may take over from a freed one; the weak pointer
  // then no longer locks to the same object, so the old texture is not reused. A missing texture
  // also counts as stale, so a failed creation is tried again on the next get.
  bool stale = e.data.lock() != data || e.version != data->version() || !e.texture ||
               (transformed && !sameTransform(e.transform, transform));
  e.lastUsed = frame_;
  if (stale) {
    e.data = data;
    e.version = data->version();
    e.transform = transform;
    if (!upload(e, *data, form)) return nullptr;
  }
  return e.texture;
}

void TextureCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.data.expired() || frame_ - e.lastUsed > KEEP_UNUSED_FRAMES) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rt::sdl
