#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

namespace rt::sdl {

// Turned pictures kept turned, for a renderer that turns a texture into a new surface on
// every turned copy (the software renderer): a picture seen at the same angle, size and
// pivot in two frames running is turned once into a texture of its own, which is then
// copied unturned wherever the picture moves. A picture still turning is drawn turned as
// before. Making a kept turn costs some three turned copies (a new texture, cleared, the
// turn into it), so a frame makes them up to a number of pixels: large pictures coming to
// rest together are kept over the next frames they are drawn in, not all in one late
// frame. Turned textures unused for a while go, and so do the longest unused once they
// exceed the budget.
class TurnedTextures {
 public:
  explicit TurnedTextures(SDL_Renderer* renderer);
  ~TurnedTextures();
  TurnedTextures(const TurnedTextures&) = delete;
  TurnedTextures& operator=(const TurnedTextures&) = delete;

  // Whether the renderer is one that gains from this.
  static bool worthwhile(SDL_Renderer* renderer);

  // Draws `texture` (its whole, upload `stamp`) turned by `angle` degrees about `centre`
  // into `dst`, as SDL_RenderCopyExF does, with the texture's own colour, alpha and
  // blending; `opaque` says every texel is.
  void draw(SDL_Texture* texture, uint64_t stamp, bool opaque, const SDL_FRect& dst, double angle,
            SDL_FPoint centre, SDL_RendererFlip flip);
  // Ages the kept turns; `whole`: the frame was drawn whole, not only its changed parts,
  // which pass over the turned pictures they do not reach and do not age them.
  void endFrame(bool whole);

  size_t size() const { return _entries.size(); }
  uint64_t turns() const { return _turns; }

 private:
  // What a turn's pixels depend on; not where it lands.
  using Key = std::tuple<uint64_t, int, int, float, float, double, int, int>;
  struct Entry {
    SDL_Texture* texture = nullptr;  // null until the turn is seen a second frame
    int offsetX = 0, offsetY = 0, width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  bool turn(Entry& e, SDL_Texture* texture, int w, int h, double angle, SDL_FPoint centre,
            SDL_RendererFlip flip);
  size_t bytes() const;

  SDL_Renderer* _renderer;
  std::map<Key, Entry> _entries;
  uint64_t _frame = 0, _turns = 0;
  double _madePixels = 0;  // of the kept turns made this frame
};

}  // namespace rt::sdl
