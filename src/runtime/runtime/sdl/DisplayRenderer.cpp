#include "runtime/sdl/DisplayRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/sdl/ShapeTessellator.h"
#include "runtime/sdl/ShownState.h"
#include "runtime/sdl/TextSignature.h"

namespace rt::sdl {
namespace {
constexpr double EPS = 1e-9;
constexpr uint64_t KEEP_TEXT_FRAMES = 180;

// A transform the renderer can do with colour and alpha modulation alone.
bool modulatable(const ColorTransform& ct) {
  auto unit = [](double m) { return m >= 0 && m <= 1; };
  return ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 &&
         unit(ct.redMultiplier) && unit(ct.greenMultiplier) && unit(ct.blueMultiplier) &&
         unit(ct.alphaMultiplier);
}

uint8_t byte(double v) {
  return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

SDL_BlendMode sdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Add:
      return SDL_BLENDMODE_ADD;
    // Multiply takes premultiplied colour: dst * (src * a) + dst * (1 - a) keeps the
    // see-through parts of the source from darkening what lies below.
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}
}  // namespace

DisplayRenderer::DisplayRenderer(SDL_Renderer* renderer)
    : _renderer(renderer),
      _textures(renderer),
      _turned(renderer),
      _below(renderer),
      _software(TurnedTextures::worthwhile(renderer)) {}

void DisplayRenderer::drawStage(const Stage& stage, const Matrix& view) {
  _clips.clear();
  SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
  SDL_RenderSetClipRect(_renderer, nullptr);
  const auto parts = _software ? _changed.next(stage, view, _outputWidth, _outputHeight) : std::nullopt;
  _byParts = parts && !ComposedBelow::findVeil(stage, view) && drawParts(stage, view, std::move(*parts));
  if (_byParts) return;
  const Rectangle area = view.applyToRect({0, 0, stage.stageWidth(), stage.stageHeight()});
  if (startBelowVeil(stage, view)) {
    if (pushClip(area)) {
      State root;
      root.m = view;
      drawNode(stage, root);
      popClip();
    }
    _skipUntil = nullptr;
    return;
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  if (!pushClip(area)) {
    if (_composeUntil) endComposition();
    return;
  }
  // A black stage is the clear itself. Filled, it cost the first frame a drawing
  // program of its own, which a software GL compiles in milliseconds.
  if ((stage.color() & 0xFFFFFF) != 0) fillStage(stage, area);
  State root;
  root.m = view;
  drawNode(stage, root);
  popClip();
  if (_composeUntil) endComposition();
}

void DisplayRenderer::fillStage(const Stage& stage, const Rectangle& area) {
  uint32_t c = stage.color();
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
  SDL_FRect bg{float(area.x), float(area.y), float(area.width), float(area.height)};
  SDL_RenderFillRectF(_renderer, &bg);
}

// Each part as the whole frame draws it, cut to the part: what lies wholly outside it is
// passed over. A scaled picture or a shape of triangles comes out as in the whole frame
// only when the cut leaves it whole (cut, it is sampled or filled otherwise): the part
// grows to take it in and is drawn again. False, with the target to be drawn whole, when
// a turned picture lies in a part, or a part grows over most of the output.
bool DisplayRenderer::drawParts(const Stage& stage, const Matrix& view, std::vector<SDL_Rect> parts) {
  const Rectangle area = view.applyToRect({0, 0, stage.stageWidth(), stage.stageHeight()});
  bool whole = false;
  for (size_t i = 0; i < parts.size() && !whole;) {
    _part = parts[i];
    _grown.reset();
    drawPart(stage, view, area);
    if (!std::exchange(_partMissed, false)) {
      ++i;
      continue;
    }
    whole = true;
    if (!_grown) break;
    SDL_Rect grown{};
    SDL_UnionRect(&parts[i], &*_grown, &grown);
    whole = double(grown.w) * grown.h > 0.5 * double(_outputWidth) * _outputHeight;
    parts[i] = grown;  // drawn again, whole where it was begun
  }
  _part.reset();
  _clips.clear();
  SDL_RenderSetClipRect(_renderer, nullptr);
  if (!whole) ++_partFrames;
  return !whole;
}

void DisplayRenderer::drawPart(const Stage& stage, const Matrix& view, const Rectangle& area) {
  _clips.clear();
  SDL_RenderSetClipRect(_renderer, &*_part);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderFillRect(_renderer, &*_part);
  if (!pushClip(area)) return;
  if (partAllows(area, Cut::Exact)) fillStage(stage, area);
  State root;
  root.m = view;
  drawNode(stage, root);
  popClip();
}

// While parts are drawn: whether a drawing covering `covered` (target pixels) is to be
// made in this part; one that the part's cut would change misses it.
bool DisplayRenderer::partAllows(const Rectangle& covered, Cut cut) {
  if (!_part) return true;
  SDL_Rect clip = *_part;
  if (!_clips.empty() && !SDL_IntersectRect(&_clips.back(), &*_part, &clip)) return false;
  const int x0 = int(std::floor(covered.x)) - 1, y0 = int(std::floor(covered.y)) - 1;
  SDL_Rect r{x0, y0, int(std::ceil(covered.right())) + 1 - x0, int(std::ceil(covered.bottom())) + 1 - y0};
  if (!SDL_HasIntersection(&r, &clip)) return false;
  if (cut == Cut::Exact) return true;
  // What of it the frame's own clip leaves, wholly in the part: drawn as in the whole frame.
  const SDL_Rect frame = _clips.empty() ? SDL_Rect{0, 0, _outputWidth, _outputHeight} : _clips.back();
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&r, &frame, &shown)) return false;
  SDL_Rect inPart{};
  if (cut == Cut::Whole && SDL_IntersectRect(&shown, &*_part, &inPart) && inPart.w == shown.w &&
      inPart.h == shown.h)
    return true;
  _partMissed = true;
  if (cut == Cut::Whole) {
    SDL_Rect both = shown;
    if (_grown) SDL_UnionRect(&*_grown, &shown, &both);
    _grown = both;
  }
  return false;
}

void DisplayRenderer::drawContent(const DisplayObject& node, const Matrix& base,
                                  const ColorTransform& transform, bool smoothing) {
  _changed.forget();  // the target no longer holds the last frame
  _clips.clear();
  SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
  SDL_RenderSetClipRect(_renderer, nullptr);
  State s;
  s.m = base;
  s.ct = transform;
  s.smoothing = smoothing;
  drawOwnAndChildren(node, s);
}

void DisplayRenderer::endFrame() {
  ++_frame;
  for (auto it = _texts.begin(); it != _texts.end();) {
    if (it->second.node.expired() || _frame - it->second.lastUsed > KEEP_TEXT_FRAMES)
      it = _texts.erase(it);
    else
      ++it;
  }
  _textures.endFrame();  // after the text pictures, so theirs go in the same frame
  _turned.endFrame(!_byParts);
}

// On the software renderer, with a veil in the frame: true when what lies under it is
// the composition kept, copied now, so that the walk draws only what is above the veil;
// else the walk draws it straight, or up to the veil into the composition's texture.
bool DisplayRenderer::startBelowVeil(const Stage& stage, const Matrix& view) {
  _skipUntil = _composeUntil = nullptr;
  const DisplayObject* veil = _software ? ComposedBelow::findVeil(stage, view) : nullptr;
  if (!veil) return false;
  const ComposedBelow::Way way = _below.next(stage, view, *veil);
  if (way == ComposedBelow::Way::Straight) return false;
  if (way == ComposedBelow::Way::Copy) {
    _below.copy();
    _skipUntil = veil;
    return true;
  }
  if (SDL_Texture* target = _below.target(); target && SDL_SetRenderTarget(_renderer, target) == 0) {
    _composeUntil = veil;
    SDL_RenderSetClipRect(_renderer, nullptr);
  } else {
    _below.forget();
  }
  return false;
}

// The veil's composition is done: it goes on the screen, and the walk goes on there.
void DisplayRenderer::endComposition() {
  _composeUntil = nullptr;
  SDL_SetRenderTarget(_renderer, nullptr);
  _below.copy();
  if (_clips.empty())
    SDL_RenderSetClipRect(_renderer, nullptr);
  else
    SDL_RenderSetClipRect(_renderer, &_clips.back());
}

void DisplayRenderer::drawNode(const DisplayObject& node, const State& parent) {
  if (!node.visible() || node.alpha() <= 0 || _partMissed) return;
  if (&node == _skipUntil) {
    _skipUntil = nullptr;  // drawn with what is under it
    return;
  }
  State s = parent;
  s.m = parent.m * node.localMatrix();
  if (std::abs(s.m.determinant()) < EPS) return;
  s.alpha = parent.alpha * node.alpha();
  if (!node.colorTransform().isIdentity()) s.ct = parent.ct.concat(node.colorTransform());
  if (node.blendMode() != BlendMode::Normal) s.blend = node.blendMode();
  const auto& scroll = node.scrollRect();
  if (scroll) {
    if (!pushClip(s.m.applyToRect(*scroll))) return;
  }
  drawOwnAndChildren(node, s);
  if (&node == _composeUntil) endComposition();
  if (scroll) popClip();
}

void DisplayRenderer::drawOwnAndChildren(const DisplayObject& node, const State& s) {
  if (_skipUntil) {  // under the veil, in its composition: only walked through
    for (const auto& child : node.children()) drawNode(*child, s);
    return;
  }
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node))
    drawBitmap(*bitmap, s);
  else if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
    drawGraphics(sprite->graphics(), s);
  else if (const auto* field = dynamic_cast<const TextField*>(&node))
    drawText(*field, s);
  for (const auto& child : node.children()) drawNode(*child, s);
}

void DisplayRenderer::drawBitmap(const Bitmap& bitmap, const State& s) {
  drawTexture(bitmap.bitmapData(), s.m, s, bitmap.smoothing() || s.smoothing);
}

void DisplayRenderer::drawTexture(const BitmapDataPtr& data, const Matrix& m, const State& s, bool smooth) {
  if (!data || data->empty()) return;
  const TextureCache::Texture tex = prepareTexture(data, s, smooth);
  if (tex.texture) placeTexture(tex, data->width(), data->height(), m);
}

// The texture drawn with the state's colour, alpha and blending.
TextureCache::Texture DisplayRenderer::prepareTexture(const BitmapDataPtr& data, const State& s,
                                                      bool smooth) {
  bool multiply = s.blend == BlendMode::Multiply;
  bool modulated = modulatable(s.ct);
  using Form = TextureCache::Form;
  Form form = modulated ? (multiply ? Form::Premultiplied : Form::Plain)
                        : (multiply ? Form::TransformedPremultiplied : Form::Transformed);
  const TextureCache::Texture found = _textures.find(data, form, s.ct);
  SDL_Texture* tex = found.texture;
  if (!tex) return {};
  double alpha = s.alpha * (modulated ? s.ct.alphaMultiplier : 1);
  double r = modulated ? s.ct.redMultiplier : 1, g = modulated ? s.ct.greenMultiplier : 1,
         b = modulated ? s.ct.blueMultiplier : 1;
  double colourScale = multiply ? alpha : 1;  // premultiplied colour takes the alpha too
  SDL_SetTextureColorMod(tex, byte(r * colourScale * 255), byte(g * colourScale * 255),
                         byte(b * colourScale * 255));
  SDL_SetTextureAlphaMod(tex, byte(alpha * 255));
  // Over an opaque picture blending gives its own pixels: copied, it costs a fifth.
  const bool copy = found.opaque && s.blend == BlendMode::Normal && byte(alpha * 255) == 255;
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : sdlBlend(s.blend));
  SDL_SetTextureScaleMode(tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return found;
}

void DisplayRenderer::placeTexture(const TextureCache::Texture& found, double w, double h, const Matrix& m) {
  SDL_Texture* tex = found.texture;
  if (std::abs(m.b) < EPS && std::abs(m.c) < EPS) {
    double sw = m.a * w, sh = m.d * h;
    SDL_FRect dst{float(m.tx + std::min(0.0, sw)), float(m.ty + std::min(0.0, sh)), float(std::abs(sw)),
                  float(std::abs(sh))};
    int flip = (sw < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sh < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_Rect src;
    const SDL_Rect* part = nullptr;
    if (!inView(dst)) {
      if (!visiblePart(tex, flip, dst, src)) return;
      part = &src;
    }
    // SDL copies texel for texel, so exactly under a cut, what lands at its size.
    const bool unscaled = int(dst.w) == (part ? part->w : int(w)) && int(dst.h) == (part ? part->h : int(h));
    if (!partAllows({dst.x, dst.y, dst.w, dst.h}, flip != 0  ? Cut::Never
                                                  : unscaled ? Cut::Exact
                                                             : Cut::Whole))
      return;
    if (flip == 0)
      SDL_RenderCopyF(_renderer, tex, part, &dst);
    else if (_software && !part)  // the software renderer mirrors into a new surface each time
      _turned.draw(tex, found.stamp, found.opaque, dst, 0, SDL_FPoint{0, 0}, SDL_RendererFlip(flip));
    else
      SDL_RenderCopyExF(_renderer, tex, part, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  if (std::abs(m.a * m.c + m.b * m.d) <
      1e-6 * (std::abs(m.a) + std::abs(m.b) + std::abs(m.c) + std::abs(m.d))) {
    // Rotation with scale (a mirror included): SDL turns the placed rectangle about a point.
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d) * (m.determinant() < 0 ? -1 : 1);
    double angle = std::atan2(m.b, m.a) * 180 / std::numbers::pi;
    double ox = std::min(0.0, sx * w), oy = std::min(0.0, sy * h);
    SDL_FRect dst{float(m.tx + ox), float(m.ty + oy), float(std::abs(sx * w)), float(std::abs(sy * h))};
    SDL_FPoint centre{float(-ox), float(-oy)};
    int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    if (!partAllows(m.applyToRect({0, 0, w, h}), Cut::Never)) return;
    if (_software)
      _turned.draw(tex, found.stamp, found.opaque, dst, angle, centre, SDL_RendererFlip(flip));
    else
      SDL_RenderCopyExF(_renderer, tex, nullptr, &dst, angle, &centre, SDL_RendererFlip(flip));
    return;
  }
  if (partAllows(m.applyToRect({0, 0, w, h}), Cut::Whole)) placeSkewed(tex, w, h, m);
}

SDL_Rect DisplayRenderer::view() const {
  return _clips.empty() ? SDL_Rect{0, 0, _outputWidth, _outputHeight} : _clips.back();
}

bool DisplayRenderer::inView(const SDL_FRect& dst) const {
  const SDL_Rect v = view();
  return dst.x >= v.x && dst.y >= v.y && dst.x + dst.w <= v.x + v.w && dst.y + dst.h <= v.y + v.h;
}

// The texels of a picture that fall in view, and `dst` cut to where they go: a scaled
// picture reaching past the target's edge is otherwise scaled whole first by the
// software renderer, however little of it shows. False when none of it shows.
bool DisplayRenderer::visiblePart(SDL_Texture* tex, int flip, SDL_FRect& dst, SDL_Rect& src) const {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || dst.w <= 0 || dst.h <= 0) return false;
  const SDL_Rect v = view();
  const double x0 = std::max<double>(dst.x, v.x), x1 = std::min<double>(dst.x + dst.w, v.x + v.w);
  const double y0 = std::max<double>(dst.y, v.y), y1 = std::min<double>(dst.y + dst.h, v.y + v.h);
  if (x0 >= x1 || y0 >= y1) return false;
  // Texels per target pixel, and the visible span in texels (mirrored spans count from the far edge).
  const double kx = tw / double(dst.w), ky = th / double(dst.h);
  const bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
  const double fromX = mirrorX ? dst.x + dst.w - x1 : x0 - dst.x,
               toX = mirrorX ? dst.x + dst.w - x0 : x1 - dst.x;
  const double fromY = mirrorY ? dst.y + dst.h - y1 : y0 - dst.y,
               toY = mirrorY ? dst.y + dst.h - y0 : y1 - dst.y;
  const int u0 = std::clamp(int(std::floor(fromX * kx)), 0, tw),
            u1 = std::clamp(int(std::ceil(toX * kx)), 0, tw);
  const int v0 = std::clamp(int(std::floor(fromY * ky)), 0, th),
            v1 = std::clamp(int(std::ceil(toY * ky)), 0, th);
  if (u0 >= u1 || v0 >= v1) return false;
  src = {u0, v0, u1 - u0, v1 - v0};
  const float left = float(mirrorX ? dst.x + dst.w - u1 / kx : dst.x + u0 / kx);
  const float top = float(mirrorY ? dst.y + dst.h - v1 / ky : dst.y + v0 / ky);
  dst = {left, top, float(src.w / kx), float(src.h / ky)};
  return true;
}

void DisplayRenderer::placeSkewed(SDL_Texture* tex, double w, double h, const Matrix& m) {
  Uint8 cr, cg, cb, ca;
  SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
  SDL_GetTextureAlphaMod(tex, &ca);
  SDL_Color col{cr, cg, cb, ca};
  Point p[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({w, h}), m.apply({0, h})};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{{float(p[i].x), float(p[i].y)}, col, {uv[i][0], uv[i][1]}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, tex, v, 4, idx, 6);
}

void DisplayRenderer::drawGraphics(const Graphics& graphics, const State& s) {
  if (graphics.empty() || !partAllows(s.m.applyToRect(graphics.bounds()), Cut::Exact)) return;
  _vertices.clear();
  bool multiply = s.blend == BlendMode::Multiply;
  for (const auto& fill : graphics.fills()) {
    double a =
        std::clamp(fill.alpha * 255 * s.ct.alphaMultiplier + s.ct.alphaOffset, 0.0, 255.0) * s.alpha / 255;
    if (a <= 0) continue;
    double r = ((fill.color >> 16) & 0xFF) * s.ct.redMultiplier + s.ct.redOffset;
    double g = ((fill.color >> 8) & 0xFF) * s.ct.greenMultiplier + s.ct.greenOffset;
    double b = (fill.color & 0xFF) * s.ct.blueMultiplier + s.ct.blueOffset;
    double k = multiply ? a : 1;
    SDL_Color c{byte(std::clamp(r, 0.0, 255.0) * k), byte(std::clamp(g, 0.0, 255.0) * k),
                byte(std::clamp(b, 0.0, 255.0) * k), byte(a * 255)};
    if (fillAsRect(fill, s, c)) continue;
    // Triangles are filled otherwise under a cut.
    if (_part && !partAllows(s.m.applyToRect(fill.rect), Cut::Whole)) {
      if (_partMissed) return;
      continue;
    }
    ShapeTessellator::append(fill, s.m, c, _vertices);
  }
  flushShapes(s);
}

// On the software renderer an upright rectangle of normal blending (a close-up's veil)
// is one blended fill, where its two triangles are filled pixel by pixel.
bool DisplayRenderer::fillAsRect(const Graphics::Fill& fill, const State& s, SDL_Color colour) {
  if (!_software || fill.kind != Graphics::Kind::Rect || s.blend != BlendMode::Normal) return false;
  if (std::abs(s.m.b) >= EPS || std::abs(s.m.c) >= EPS) return false;
  flushShapes(s);  // the shapes before it lie below it
  const Rectangle r = s.m.applyToRect(fill.rect);
  const long x0 = std::lround(r.x), y0 = std::lround(r.y), x1 = std::lround(r.right()),
             y1 = std::lround(r.bottom());
  if (x1 <= x0 || y1 <= y0) return true;
  const SDL_FRect rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
  SDL_SetRenderDrawBlendMode(_renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRectF(_renderer, &rect);
  return true;
}

void DisplayRenderer::flushShapes(const State& s) {
  if (_vertices.empty()) return;
  SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(s.blend));
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), int(_vertices.size()), nullptr, 0);
  _vertices.clear();
}

const TextPainter::Image& DisplayRenderer::textImage(const TextField& field, double scale) {
  TextEntry& e = _texts[&field];
  size_t sig = textSignature(field);
  auto self = field.weak_from_this();
  if (e.node.lock() != self.lock() || e.signature != sig || e.scale != scale) {
    e.node = self;
    e.signature = sig;
    e.scale = scale;
    e.image = TextPainter::paint(field, scale);
  }
  e.lastUsed = _frame;
  return e.image;
}

void DisplayRenderer::drawText(const TextField& field, const State& s) {
  double pixelScale = std::sqrt(std::abs(s.m.determinant()));
  // Drawn at the target's pixel density (in steps, so a tween does not redraw it every frame).
  double scale = std::clamp(std::ceil(pixelScale * 4) / 4, 0.25, 8.0);
  drawCaret(field, s);
  const TextPainter::Image& img = textImage(field, scale);
  if (!img.pixels) return;
  Matrix place =
      s.m * Matrix::translation(img.originX, img.originY) * Matrix{1 / scale, 0, 0, 1 / scale, 0, 0};
  drawTexture(img.pixels, place, s, pixelScale != scale);
}

void DisplayRenderer::drawCaret(const TextField& field, const State& s) {
  if (!caretShown(field)) return;
  const TextFormat& f = field.defaultTextFormat();
  double lastLine = field.textHeight() > 0 ? std::min(field.textHeight(), f.size * 1.4) : f.size * 1.2;
  double x = 2 + std::min(field.textWidth() + 1, std::max(0.0, field.boxWidth() - 5));
  double y = 2 + std::max(0.0, field.textHeight() - lastLine);
  Graphics::Fill bar{Graphics::Kind::Rect, f.color, 1, {x, y, 1, lastLine}, {}};
  if (!partAllows(s.m.applyToRect(bar.rect), Cut::Whole)) return;
  _vertices.clear();
  uint8_t a = byte(255 * s.alpha);
  ShapeTessellator::append(
      bar, s.m, SDL_Color{uint8_t(f.color >> 16), uint8_t(f.color >> 8), uint8_t(f.color), a}, _vertices);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), int(_vertices.size()), nullptr, 0);
}

bool DisplayRenderer::pushClip(const Rectangle& target) {
  SDL_Rect r{int(std::lround(target.x)), int(std::lround(target.y)), 0, 0};
  r.w = int(std::lround(target.right())) - r.x;
  r.h = int(std::lround(target.bottom())) - r.y;
  if (!_clips.empty()) {
    SDL_Rect cut;
    if (!SDL_IntersectRect(&_clips.back(), &r, &cut)) cut = {r.x, r.y, 0, 0};
    r = cut;
  }
  if (r.w <= 0 || r.h <= 0) return false;
  _clips.push_back(r);
  applyClip();
  return true;
}

void DisplayRenderer::popClip() {
  if (!_clips.empty()) _clips.pop_back();
  applyClip();
}

// The clip rectangles' innermost, cut to the part being drawn.
void DisplayRenderer::applyClip() {
  if (!_part) {
    SDL_RenderSetClipRect(_renderer, _clips.empty() ? nullptr : &_clips.back());
    return;
  }
  SDL_Rect clip = *_part;
  if (!_clips.empty() && !SDL_IntersectRect(&_clips.back(), &*_part, &clip))
    clip = {_part->x, _part->y, 0, 0};
  SDL_RenderSetClipRect(_renderer, &clip);
}

}  // namespace rt::sdl
