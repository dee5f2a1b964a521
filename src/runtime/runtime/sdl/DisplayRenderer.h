#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/sdl/ChangedArea.h"
#include "runtime/sdl/ComposedBelow.h"
#include "runtime/sdl/TextPainter.h"
#include "runtime/sdl/TextureCache.h"
#include "runtime/sdl/TurnedTextures.h"

namespace rt::sdl {

// Draws the display tree with an SDL renderer (a window's, or the software renderer
// on a surface): transforms, alpha multiplied down the tree, colour transforms, blend
// modes, clip rectangles, pictures, shapes and text fields. On the software renderer, whose
// target keeps its pixels, a frame that differs from the last only in a few places is
// drawn only there, where that gives the very pixels of a whole frame.
class DisplayRenderer {
 public:
  explicit DisplayRenderer(SDL_Renderer* renderer);
  DisplayRenderer(const DisplayRenderer&) = delete;
  DisplayRenderer& operator=(const DisplayRenderer&) = delete;

  // Clears the target to black and draws the stage through `view` (stage units to
  // target pixels): its background colour over its area, then its tree, cut to it.
  void drawStage(const Stage& stage, const Matrix& view);
  // The target lost what was last drawn into it (a window's surface made anew): the next
  // frame is drawn whole.
  void forgetFrame() { _changed.forget(); }
  // Draws a node's own drawing and children through `base`, ignoring the node's own
  // position, alpha and visibility; `smoothing` forces smoothing on every picture.
  void drawContent(const DisplayObject& node, const Matrix& base, const ColorTransform& transform,
                   bool smoothing);
  // Lets unused textures and text pictures go.
  void endFrame();
  // Makes a picture's texture before it is first drawn (as most pictures are drawn: no
  // colour change, normal blending), so that its first showing uploads nothing.
  void prepare(const BitmapDataPtr& data) { _textures.get(data, TextureCache::Form::Plain); }
  // The same from texture pixels made elsewhere (TextureCache::plainPixels, in the
  // format of textures()); without them as above.
  void prepare(const BitmapDataPtr& data, std::vector<uint8_t>&& pixels, bool opaque) {
    if (pixels.empty())
      prepare(data);
    else
      _textures.put(data, std::move(pixels), opaque);
  }

  TextureCache& textures() { return _textures; }
  const TurnedTextures& turned() const { return _turned; }
  const ComposedBelow& composedBelow() const { return _below; }
  size_t textPictures() const { return _texts.size(); }
  // Frames drawn only where they changed.
  uint64_t partFrames() const { return _partFrames; }

 private:
  struct State {
    Matrix m;
    ColorTransform ct;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    bool smoothing = false;
  };
  struct TextEntry {
    std::weak_ptr<const DisplayObject> node;
    size_t signature = 0;
    double scale = 0;
    TextPainter::Image image;
    uint64_t lastUsed = 0;
  };

  // How a drawing comes out under a part's cut: as in the whole frame; so when the cut
  // leaves it whole; otherwise (a turned picture: its kept turn is the whole frame's own).
  enum class Cut { Exact, Whole, Never };
  bool drawParts(const Stage& stage, const Matrix& view, std::vector<SDL_Rect> parts);
  void drawPart(const Stage& stage, const Matrix& view, const Rectangle& area);
  void fillStage(const Stage& stage, const Rectangle& area);
  bool partAllows(const Rectangle& covered, Cut cut);
  void applyClip();
  bool startBelowVeil(const Stage& stage, const Matrix& view);
  void endComposition();
  void drawNode(const DisplayObject& node, const State& parent);
  void drawOwnAndChildren(const DisplayObject& node, const State& s);
  void drawBitmap(const Bitmap& bitmap, const State& s);
  void drawGraphics(const Graphics& graphics, const State& s);
  bool fillAsRect(const Graphics::Fill& fill, const State& s, SDL_Color colour);
  void flushShapes(const State& s);
  void drawText(const TextField& field, const State& s);
  void drawCaret(const TextField& field, const State& s);
  void drawTexture(const BitmapDataPtr& data, const Matrix& m, const State& s, bool smooth);
  TextureCache::Texture prepareTexture(const BitmapDataPtr& data, const State& s, bool smooth);
  void placeTexture(const TextureCache::Texture& tex, double w, double h, const Matrix& m);
  SDL_Rect view() const;
  bool inView(const SDL_FRect& dst) const;
  bool visiblePart(SDL_Texture* tex, int flip, SDL_FRect& dst, SDL_Rect& src) const;
  void placeSkewed(SDL_Texture* tex, double w, double h, const Matrix& m);
  const TextPainter::Image& textImage(const TextField& field, double scale);
  bool pushClip(const Rectangle& target);
  void popClip();

  SDL_Renderer* _renderer;
  TextureCache _textures;
  TurnedTextures _turned;
  ComposedBelow _below;
  const DisplayObject* _skipUntil = nullptr;     // this frame copied what is under this veil
  const DisplayObject* _composeUntil = nullptr;  // this frame composes what is under this veil
  // Turns and shape rectangles done the way that is cheap on this renderer: the
  // software one turns a texture and fills triangles pixel by pixel on every draw.
  bool _software = false;
  ChangedArea _changed;
  std::optional<SDL_Rect> _part;   // the part of the frame being drawn, when only parts are
  bool _partMissed = false;        // a drawing in the part would come out other than whole
  std::optional<SDL_Rect> _grown;  // what the part must take in for it not to
  uint64_t _partFrames = 0;
  bool _byParts = false;  // the last frame was drawn by parts
  std::map<const TextField*, TextEntry> _texts;
  std::vector<SDL_Rect> _clips;
  std::vector<SDL_Vertex> _vertices;
  uint64_t _frame = 0;
  int _outputWidth = 0, _outputHeight = 0;
};

}  // namespace rt::sdl
