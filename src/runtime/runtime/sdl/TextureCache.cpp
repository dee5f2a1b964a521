/*
 * Keeps SDL textures for bitmaps, keyed by the bitmap's address and the form its pixels take, and
 * reuses each while its bitmap's version and, for transformed forms, the colour transform stay the
 * same. A lookup prepares a copy of the pixels, shrinks it if it is over the texture limit,
 * converts it to the texture format and uploads it. Plain pixels can also be prepared ahead and
 * uploaded in strips over several calls against a deadline. endFrame belongs after each frame: it
 * advances the frame count that marks use, drops entries of destroyed bitmaps and evicts idle ones
 * over the budget.
 */
#include "runtime/sdl/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/Log.h"
#include "runtime/sdl/TextureBudget.h"

namespace rt::sdl {
namespace {
// What a texture made in parts takes at a time: a quarter of a megabyte, well under a
// millisecond on a software rasterizer.
constexpr int STRIP_PIXELS = 65536;

// Compares exactly, so the smallest change of a multiplier or offset costs a new upload.
bool sameTransform(const ColorTransform& a, const ColorTransform& b) {
  return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
         a.blueMultiplier == b.blueMultiplier && a.alphaMultiplier == b.alphaMultiplier &&
         a.redOffset == b.redOffset && a.greenOffset == b.greenOffset && a.blueOffset == b.blueOffset &&
         a.alphaOffset == b.alphaOffset;
}

// Rounds, then clamps to a byte: 200 * 1.5 + 10 = 310 gives 255, and 10 * 1 - 40 = -30 gives 0.
uint8_t apply(uint8_t v, double mul, double off) {
  return uint8_t(std::clamp(std::lround(v * mul + off), 0L, 255L));
}

bool anyClear(const std::vector<uint8_t>& px) {
  for (size_t i = 3; i < px.size(); i += 4)
    if (px[i] == 0) return true;
  return false;
}

// Clear pixels take the colour of their visible neighbours (alpha weighted), their alpha
// left at 0. Filtering a scaled picture mixes in the colour of clear pixels, and real art
// stores them black: without this every cut-out edge gets a dark fringe. Most clear
// pixels have no visible neighbour: a row-wise mark of the pixels beside a visible one
// finds them with three reads.
void bleedIntoClear(std::vector<uint8_t>& px, int w, int h) {
  if (!anyClear(px)) return;
  // A mark means that the pixel or its left or right neighbour is visible, so three marks in one
  // column answer for the whole 3 x 3 neighbourhood.
  std::vector<uint8_t> besideVisible(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &px[size_t(y) * w * 4];
    uint8_t* marks = &besideVisible[size_t(y) * w];
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 0) {
        if (x > 0) marks[x - 1] = 1;
        marks[x] = 1;
        if (x + 1 < w) marks[x + 1] = 1;
      }
  }
  for (int y = 0; y < h; ++y) {
    const int y0 = std::max(0, y - 1), y1 = std::min(h - 1, y + 1);
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(size_t(y) * w + x) * 4];
      // Only clear pixels are written and only visible ones are averaged. A colour filled in here
      // keeps alpha 0, so it never spreads further, and working in place is independent of the
      // order.
      if (p[3] != 0) continue;
      bool near = false;
      for (int ny = y0; ny <= y1 && !near; ++ny) near = besideVisible[size_t(ny) * w + x] != 0;
      if (!near) continue;
      // Neighbours of 200 at alpha 255 and 100 at alpha 85 give (51000 + 8500 + 170) / 340 = 175.
      unsigned sum[3] = {0, 0, 0}, weight = 0;
      const int x0 = std::max(0, x - 1), x1 = std::min(w - 1, x + 1);
      for (int ny = y0; ny <= y1; ++ny) {
        const uint8_t* n = &px[(size_t(ny) * w + x0) * 4];
        for (int nx = x0; nx <= x1; ++nx, n += 4) {
          const unsigned a = n[3];
          if (a == 0) continue;
          sum[0] += n[0] * a;
          sum[1] += n[1] * a;
          sum[2] += n[2] * a;
          weight += a;
        }
      }
      if (weight == 0) continue;
      for (int c = 0; c < 3; ++c) p[c] = uint8_t((sum[c] + weight / 2) / weight);
    }
  }
}

bool allOpaque(const std::vector<uint8_t>& px) {
  for (size_t i = 3; i < px.size(); i += 4)
    if (px[i] != 255) return false;
  return true;
}

// The pixels in the texture's own format, converted in place where it is one of the
// two byte orders of RGBA (about every renderer's), else through one more buffer.
void toFormat(std::vector<uint8_t>& px, int w, int h, uint32_t format) {
  if (format == SDL_PIXELFORMAT_RGBA32) return;
  if (format == SDL_PIXELFORMAT_BGRA32) {
    for (size_t i = 0; i + 3 < px.size(); i += 4) std::swap(px[i], px[i + 2]);
    return;
  }
  // Both sides use four bytes a pixel, so the target is taken to be a 32-bit format.
  std::vector<uint8_t> native(px.size());
  SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4, format, native.data(), w * 4);
  px.swap(native);
}

// RGBA pixels in the form asked for.
std::vector<uint8_t> prepared(const BitmapData& data, TextureCache::Form form, const ColorTransform& ct) {
  // Works on a copy, so the bitmap keeps its own pixels.
  std::vector<uint8_t> px(data.data(), data.data() + data.byteSize());
  if (form == TextureCache::Form::Plain) {
    if (!data.clearColoured()) bleedIntoClear(px, data.width(), data.height());
    return px;
  }
  bool transformed =
      form == TextureCache::Form::Transformed || form == TextureCache::Form::TransformedPremultiplied;
  bool premultiplied =
      form == TextureCache::Form::Premultiplied || form == TextureCache::Form::TransformedPremultiplied;
  // The transform comes before the multiplication because colours must be scaled by the alpha it
  // produces: 200 at a resulting alpha of 128 becomes (25600 + 127) / 255 = 100.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    if (transformed) {
      px[i] = apply(px[i], ct.redMultiplier, ct.redOffset);
      px[i + 1] = apply(px[i + 1], ct.greenMultiplier, ct.greenOffset);
      px[i + 2] = apply(px[i + 2], ct.blueMultiplier, ct.blueOffset);
      px[i + 3] = apply(px[i + 3], ct.alphaMultiplier, ct.alphaOffset);
    }
    if (premultiplied) {
      for (int c = 0; c < 3; ++c) px[i + c] = uint8_t((px[i + c] * px[i + 3] + 127) / 255);
    }
  }
  // Premultiplied clear pixels are black, which is right for them.
  if (!premultiplied) bleedIntoClear(px, data.width(), data.height());
  return px;
}

// The picture averaged down to w x h (colours weighted by alpha).
BitmapData shrunk(const BitmapData& data, int w, int h) {
  BitmapData out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source span behind one target pixel. Going from 5 pixels to 2 gives 0 to 2 and 2 to 5,
      // ends excluded, so spans neither overlap nor leave gaps. The max keeps a span at least one
      // pixel wide, and the 64-bit products cannot overflow.
      const int x0 = int(int64_t(x) * data.width() / w),
                x1 = std::max(x0 + 1, int(int64_t(x + 1) * data.width() / w));
      const int y0 = int(int64_t(y) * data.height() / h),
                y1 = std::max(y0 + 1, int(int64_t(y + 1) * data.height() / h));
      uint64_t sum[3] = {0, 0, 0}, alpha = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = data.data() + (size_t(sy) * data.width() + sx) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += uint64_t(p[c]) * p[3];
          alpha += p[3];
        }
      const uint64_t count = uint64_t(x1 - x0) * (y1 - y0);
      uint8_t* q = out.data() + (size_t(y) * w + x) * 4;
      // Colour is divided by the summed alpha, but alpha by the number of pixels: one opaque white
      // pixel averaged with one clear pixel stays 255 in colour at alpha 128, so no dark tint
      // creeps in.
      for (int c = 0; c < 3; ++c) q[c] = alpha ? uint8_t((sum[c] + alpha / 2) / alpha) : 0;
      q[3] = uint8_t((alpha + count / 2) / count);
    }
  return out;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : _renderer(renderer), _format(SDL_PIXELFORMAT_ARGB8888), _budget(TextureBudget::KEPT_BYTES) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
    // The renderer's own first format blits fastest; keep ARGB8888 when it is offered.
    bool argb =
        std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                  uint32_t(SDL_PIXELFORMAT_ARGB8888)) != info.texture_formats + info.num_texture_formats;
    if (!argb) _format = info.texture_formats[0];
  }
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    setTextureLimit(info.max_texture_width, info.max_texture_height);
}

// Zero or a negative value means no limit on that side.
void TextureCache::setTextureLimit(int width, int height) {
  _maxWidth = width > 0 ? width : 0;
  _maxHeight = height > 0 ? height : 0;
}

// The size a picture's texture can have: its own, or scaled down to fit the limit.
std::pair<int, int> TextureCache::textureSize(int width, int height) const {
  // The tighter side sets one ratio for both, which keeps the proportions: 4096 x 1000 under a
  // limit of 2048 x 2048 becomes 2048 x 500.
  double scale = 1;
  if (_maxWidth > 0 && width > _maxWidth) scale = std::min(scale, double(_maxWidth) / width);
  if (_maxHeight > 0 && height > _maxHeight) scale = std::min(scale, double(_maxHeight) / height);
  if (scale >= 1) return {width, height};
  // Truncation could take a thin side to 0, as with 8192 x 1 at half size; the clamp keeps it at
  // 1.
  return {std::clamp(int(width * scale), 1, _maxWidth > 0 ? _maxWidth : width),
          std::clamp(int(height * scale), 1, _maxHeight > 0 ? _maxHeight : height)};
}

// SDL frees a renderer's textures along with it, so the cache must be destroyed before its
// renderer.
TextureCache::~TextureCache() {
  for (auto& [key, e] : _entries)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

// The entry's texture at w x h, made anew when its size differs.
bool TextureCache::makeTexture(Entry& e, const BitmapData& data, int w, int h) {
  if (e.texture && (e.width != w || e.height != h)) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) {
    const auto start = std::chrono::steady_clock::now();
    e.texture = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, w, h);
    noteMakeCost(std::chrono::steady_clock::now() - start, size_t(w) * size_t(h) * 4);
    if (!e.texture) {
      Log::write(std::string("Renderer: cannot create a texture: ") + SDL_GetError());
      return false;
    }
    // Logged only when a texture is created, so later uploads into the same one do not repeat it.
    if (w != data.width() || h != data.height())
      Log::write("Renderer: a picture of " + std::to_string(data.width()) + " x " +
                 std::to_string(data.height()) + " is over the texture limit; drawn from " +
                 std::to_string(w) + " x " + std::to_string(h));
    e.width = w;
    e.height = h;
  }
  return true;
}

// Making a texture's memory is much of an upload's cost on some renderers, and it
// wanders: the estimate follows the dearest of the recent makes.
void TextureCache::noteMakeCost(std::chrono::steady_clock::duration took, size_t bytes) {
  if (bytes == 0) return;
  const double perByte = std::chrono::duration<double, std::nano>(took).count() / double(bytes);
  // The estimate rises at once but falls by at most a quarter per make: from 8 ns a byte, makes at
  // 2 ns bring it to 6, then 4.5.
  _makeNsPerByte = std::max(perByte, _makeNsPerByte * 0.75);
}

std::chrono::steady_clock::duration TextureCache::makeCost(size_t bytes) const {
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double, std::nano>(_makeNsPerByte * double(bytes)));
}

// Reads and changes no cache state. The format has to be that of the cache's textures, since
// putPart uploads these bytes unconverted.
std::vector<uint8_t> TextureCache::plainPixels(const BitmapData& data, uint32_t format, bool& opaque) {
  std::vector<uint8_t> px = prepared(data, Form::Plain, {});
  // Checked before the conversion, while alpha is known to be every fourth byte.
  opaque = allOpaque(px);
  toFormat(px, data.width(), data.height(), format);
  return px;
}

void TextureCache::put(const BitmapDataPtr& data, std::vector<uint8_t>&& pixels, bool opaque) {
  int rowsDone = 0;
  // A deadline that never comes makes this one call run through all the rows.
  putPart(data, pixels, opaque, rowsDone, std::chrono::steady_clock::time_point::max());
}

// Returns false while rows remain: call again with the same pixels and the same rowsDone, which
// the caller keeps between calls. True means there is nothing left to do, even where no texture
// could be made, so a caller looping on the result does not retry forever.
bool TextureCache::putPart(const BitmapDataPtr& data, const std::vector<uint8_t>& pixels, bool opaque,
                           int& rowsDone, std::chrono::steady_clock::time_point deadline) {
  if (!data || data->empty()) return true;
  const auto [w, h] = textureSize(data->width(), data->height());
  // A picture that must be shrunk, or a buffer of the wrong size, takes the ordinary path in one
  // go, whatever the deadline.
  if (w != data->width() || h != data->height() || pixels.size() != data->byteSize()) {
    get(data, Form::Plain);
    return true;
  }
  Entry& e = _entries[{data.get(), Form::Plain}];
  e.lastUsed = _frame;
  if (e.data.lock() == data && e.version == data->version() && e.texture) return true;
  if (e.data.lock() != data || e.version != PARTIAL || !e.texture) {
    // Begun anew: a part uploaded into a texture dropped since is gone with it.
    e.data = data;
    // PARTIAL marks a texture with rows still to come. It must differ from every real version, so
    // that find treats the entry as stale and uploads the whole picture instead of showing half of
    // it.
    e.version = PARTIAL;
    e.transform = {};
    rowsDone = 0;
  }
  if (!makeTexture(e, *data, w, h)) return true;
  // Strips are whole rows: a picture 1000 wide goes up 65 rows at a time, and one wider than
  // STRIP_PIXELS still moves one row.
  const int strip = std::max(1, STRIP_PIXELS / w);
  auto now = std::chrono::steady_clock::now();
  // The test comes last, so each call uploads at least one strip even past its deadline and
  // repeated calls do finish.
  do {
    const SDL_Rect rows{0, rowsDone, w, std::min(strip, h - rowsDone)};
    SDL_UpdateTexture(e.texture, &rows, pixels.data() + size_t(rowsDone) * w * 4, w * 4);
    rowsDone += rows.h;
    const auto before = now;
    now = std::chrono::steady_clock::now();
    // Follows the dearest recent strip, fading by a quarter each time; the loop stops when another
    // strip at that cost would reach the deadline.
    _stripCost = std::max<std::chrono::steady_clock::duration>(now - before, _stripCost * 3 / 4);
  } while (rowsDone < h && now + _stripCost < deadline);
  if (rowsDone < h) return false;
  // Only a complete texture gets the real version, which lets find hand it out.
  e.version = data->version();
  e.opaque = opaque;
  e.stamp = ++_uploads;
  return true;
}

bool TextureCache::upload(Entry& e, const BitmapData& data, Form form) {
  const auto [w, h] = textureSize(data.width(), data.height());
  if (!makeTexture(e, data, w, h)) return false;
  const bool fits = w == data.width() && h == data.height();
  // Shrinking comes first, so the transform and the colouring of clear pixels work on the averaged
  // picture.
  std::vector<uint8_t> px =
      fits ? prepared(data, form, e.transform) : prepared(shrunk(data, w, h), form, e.transform);
  e.opaque = allOpaque(px);
  toFormat(px, w, h, _format);
  SDL_UpdateTexture(e.texture, nullptr, px.data(), w * 4);
  // Each finished upload gets a new stamp, which shows a change of content even when the texture
  // pointer stays the same.
  e.stamp = ++_uploads;
  return true;
}

SDL_Texture* TextureCache::get(const BitmapDataPtr& data, Form form, const ColorTransform& transform) {
  return find(data, form, transform).texture;
}

TextureCache::Texture TextureCache::find(const BitmapDataPtr& data, Form form,
                                         const ColorTransform& transform) {
  if (!data || data->empty()) return {};
  Entry& e = _entries[{data.get(), form}];
  bool transformed = form == Form::Transformed || form == Form::TransformedPremultiplied;
  // The key is a bare address, which a new bitmap may reuse after an old one is freed; comparing
  // the weak reference catches that. A newly inserted entry has no texture and is stale too.
  bool stale = e.data.lock() != data || e.version != data->version() || !e.texture ||
               (transformed && !sameTransform(e.transform, transform));
  e.lastUsed = _frame;
  if (stale) {
    e.data = data;
    e.version = data->version();
    // Set before the upload, which reads the transform from the entry.
    e.transform = transform;
    // A failed creation leaves the texture null, so the next lookup tries again.
    if (!upload(e, *data, form)) return {};
  }
  return {e.texture, e.opaque, e.stamp};
}

size_t TextureCache::bytes() const {
  size_t sum = 0;
  for (const auto& [key, e] : _entries) sum += size_t(e.width) * size_t(e.height) * 4;
  return sum;
}

bool TextureCache::holds(const BitmapData& data) const {
  // Keys sort by address, then form, so one bitmap's entries lie together; starting at Plain
  // relies on it being the lowest form. Partly uploaded textures do not count, as their version
  // differs.
  for (auto it = _entries.lower_bound({&data, Form::Plain}); it != _entries.end() && it->first.first == &data;
       ++it)
    if (it->second.texture && it->second.version == data.version() && !it->second.data.expired()) return true;
  return false;
}

void TextureCache::endFrame() {
  ++_frame;
  size_t bytes = 0;
  std::vector<std::pair<uint64_t, decltype(_entries)::iterator>> idle;
  for (auto it = _entries.begin(); it != _entries.end();) {
    Entry& e = it->second;
    // Entries of destroyed bitmaps go whatever the budget.
    if (e.data.expired()) {
      if (e.texture) SDL_DestroyTexture(e.texture);
      it = _entries.erase(it);
      continue;
    }
    bytes += size_t(e.width) * size_t(e.height) * 4;
    // The count has already moved on: at _frame 8, an entry last used in 7 was just drawn and
    // stays, while one from 6 is idle.
    if (e.lastUsed + 1 < _frame) idle.emplace_back(e.lastUsed, it);  // not in the frame just drawn
    ++it;
  }
  if (bytes <= _budget) return;
  std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Only idle entries are candidates, so the cache stays over budget when the current frame alone
  // needs more. Erasing one map entry leaves the iterators to the others valid.
  for (auto& [lastUsed, it] : idle) {
    if (bytes <= _budget) break;
    bytes -= size_t(it->second.width) * size_t(it->second.height) * 4;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    _entries.erase(it);
  }
}

}  // namespace rt::sdl
