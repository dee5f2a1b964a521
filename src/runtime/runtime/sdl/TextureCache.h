#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "runtime/BitmapData.h"
#include "runtime/DisplayTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt::sdl {

// One texture per pixel buffer and form, rebuilt only when the buffer's version moves
// (or, for a colour-transformed form, when the transform changes). Entries whose
// buffer is gone are dropped at the end of a frame; those unused for a while too, once
// the textures kept exceed a budget, the longest unused first.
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
  };
  // The texture for a buffer in a form; null for an empty buffer or on failure.
  SDL_Texture* get(const BitmapDataPtr& data, Form form, const ColorTransform& transform = {});
  Texture find(const BitmapDataPtr& data, Form form, const ColorTransform& transform = {});
  void endFrame();
  // The largest texture the renderer takes (0: no limit); the renderer's own unless set.
  void setTextureLimit(int width, int height);
  size_t size() const { return _entries.size(); }
  uint64_t uploads() const { return _uploads; }

 private:
  struct Entry {
    std::weak_ptr<BitmapData> data;
    uint64_t version = 0;
    ColorTransform transform;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;
    uint64_t lastUsed = 0;
  };
  bool upload(Entry& e, const BitmapData& data, Form form);
  std::pair<int, int> textureSize(int width, int height) const;

  SDL_Renderer* _renderer;
  uint32_t _format;
  int _maxWidth = 0, _maxHeight = 0;
  std::map<std::pair<const BitmapData*, Form>, Entry> _entries;
  uint64_t _frame = 0, _uploads = 0;
};

}  // namespace rt::sdl
