#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/DisplayTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt::sdl {

// One texture per pixel buffer and form, rebuilt only when the buffer's version moves
// (or, for a colour-transformed form, when the transform changes). Entries whose
// buffer is gone are dropped at the end of a frame; once the textures kept exceed the
// budget, so are those the frame did not draw, the longest unused first.
// Clear pixels carry their neighbours' colour, so scaled edges blend only with what is
// below them; a picture over the renderer's texture limit is scaled down to fit, once,
// with a log line, and still drawn at its own size.
class TextureCache {
 public:
  enum class Form { Plain, Premultiplied, Transformed, TransformedPremultiplied };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel of it is
    uint64_t stamp = 0;   // its upload's number: new whenever its pixels are
  };
  // The texture for a buffer in a form; null for an empty buffer or on failure.
  SDL_Texture* get(const BitmapDataPtr& data, Form form, const ColorTransform& transform = {});
  Texture find(const BitmapDataPtr& data, Form form, const ColorTransform& transform = {});
  // A picture's texture pixels in its plain form, made anywhere (no SDL), for put();
  // `opaque` says every pixel is.
  static std::vector<uint8_t> plainPixels(const BitmapData& data, uint32_t format, bool& opaque);
  // Makes the plain texture of a picture from pixels plainPixels() made in format(),
  // unless it is already there; a picture over the texture limit is made as get() does.
  void put(const BitmapDataPtr& data, std::vector<uint8_t>&& pixels, bool opaque);
  // The same a strip of rows at a time, from row `rowsDone` on, until `deadline` (one
  // strip at least), so that a large picture's upload can be spread over idle slices;
  // true once the texture is whole, or made otherwise meanwhile. The texture is not
  // drawn from until it is whole.
  bool putPart(const BitmapDataPtr& data, const std::vector<uint8_t>& pixels, bool opaque, int& rowsDone,
               std::chrono::steady_clock::time_point deadline);
  // What a strip is likely to take, the dearest of the recent ones: another is begun
  // only when it fits before the deadline.
  std::chrono::steady_clock::duration stripCost() const { return _stripCost; }
  // What making a texture of `bytes` is likely to take.
  std::chrono::steady_clock::duration makeCost(size_t bytes) const;
  uint32_t format() const { return _format; }
  void endFrame();
  // Whether a texture of the buffer as it is now is kept, in any form.
  bool holds(const BitmapData& data) const;
  // The largest texture the renderer takes (0: no limit); the renderer's own unless set.
  void setTextureLimit(int width, int height);
  // What the textures kept may take (TextureBudget's unless set); those of the frame
  // drawn stay, whatever they take.
  void setBudget(size_t bytes) { _budget = bytes; }
  size_t bytes() const;
  size_t size() const { return _entries.size(); }
  uint64_t uploads() const { return _uploads; }

 private:
  // The version of an entry whose texture is being made in parts: no picture's.
  static constexpr uint64_t PARTIAL = 0;
  struct Entry {
    std::weak_ptr<BitmapData> data;
    uint64_t version = 0;
    ColorTransform transform;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t stamp = 0;
    uint64_t lastUsed = 0;
  };
  bool upload(Entry& e, const BitmapData& data, Form form);
  bool makeTexture(Entry& e, const BitmapData& data, int w, int h);
  std::pair<int, int> textureSize(int width, int height) const;
  void noteMakeCost(std::chrono::steady_clock::duration took, size_t bytes);

  SDL_Renderer* _renderer;
  uint32_t _format;
  int _maxWidth = 0, _maxHeight = 0;
  size_t _budget;
  std::map<std::pair<const BitmapData*, Form>, Entry> _entries;
  uint64_t _frame = 0, _uploads = 0;
  std::chrono::steady_clock::duration _stripCost{};
  double _makeNsPerByte = 0;
};

}  // namespace rt::sdl
