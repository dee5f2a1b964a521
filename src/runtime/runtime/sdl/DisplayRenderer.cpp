#include "runtime/sdl/DisplayRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "runtime/Runtime.h"
#include "runtime/sdl/ShapeTessellator.h"

namespace rt::sdl {
namespace {
constexpr double EPS = 1e-9;
constexpr uint64_t KEEP_TEXT_FRAMES = 180;

void mix(size_t& h, double v) {
  h ^= std::hash<double>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

size_t textSignature(const TextField& f) {
  size_t h = std::hash<uint64_t>{}(f.version());
  mix(h, f.border());
  mix(h, f.borderColor());
  for (const auto& filter : f.filters()) {
    mix(h, double(filter.index()));
    std::visit(
        [&](const auto& v) {
          mix(h, v.blurX);
          mix(h, v.blurY);
          mix(h, v.strength);
          mix(h, v.quality);
          mix(h, v.inner);
          mix(h, v.knockout);
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, GradientBevelFilter>) {
            for (auto c : v.colors) mix(h, c);
            for (auto a : v.alphas) mix(h, a);
            for (auto r : v.ratios) mix(h, r);
          } else {
            mix(h, v.color);
            mix(h, v.alpha);
          }
          if constexpr (!std::is_same_v<T, GlowFilter>) {
            mix(h, v.distance);
            mix(h, v.angle);
          }
        },
        filter);
  }
  return h;
}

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

DisplayRenderer::DisplayRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {}

void DisplayRenderer::drawStage(const Stage& stage, const Matrix& view) {
  _clips.clear();
  SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight);
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  SDL_RenderClear(_renderer);
  Rectangle area = view.applyToRect({0, 0, stage.stageWidth(), stage.stageHeight()});
  if (!pushClip(area)) return;
  uint32_t c = stage.color();
  SDL_SetRenderDrawColor(_renderer, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 255);
  SDL_FRect bg{float(area.x), float(area.y), float(area.width), float(area.height)};
  SDL_RenderFillRectF(_renderer, &bg);
  State root;
  root.m = view;
  drawNode(stage, root);
  popClip();
}

void DisplayRenderer::drawContent(const DisplayObject& node, const Matrix& base,
                                  const ColorTransform& transform, bool smoothing) {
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
}

void DisplayRenderer::drawNode(const DisplayObject& node, const State& parent) {
  if (!node.visible() || node.alpha() <= 0) return;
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
  if (scroll) popClip();
}

void DisplayRenderer::drawOwnAndChildren(const DisplayObject& node, const State& s) {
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
  if (SDL_Texture* tex = prepareTexture(data, s, smooth)) placeTexture(tex, data->width(), data->height(), m);
}

SDL_Texture* DisplayRenderer::prepareTexture(const BitmapDataPtr& data, const State& s, bool smooth) {
  bool multiply = s.blend == BlendMode::Multiply;
  bool modulated = modulatable(s.ct);
  using Form = TextureCache::Form;
  Form form = modulated ? (multiply ? Form::Premultiplied : Form::Plain)
                        : (multiply ? Form::TransformedPremultiplied : Form::Transformed);
  const TextureCache::Texture found = _textures.find(data, form, s.ct);
  SDL_Texture* tex = found.texture;
  if (!tex) return nullptr;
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
  return tex;
}

void DisplayRenderer::placeTexture(SDL_Texture* tex, double w, double h, const Matrix& m) {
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
    if (flip == 0)
      SDL_RenderCopyF(_renderer, tex, part, &dst);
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
    SDL_RenderCopyExF(_renderer, tex, nullptr, &dst, angle, &centre, SDL_RendererFlip(flip));
    return;
  }
  placeSkewed(tex, w, h, m);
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
  if (graphics.empty()) return;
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
    ShapeTessellator::append(fill, s.m, c, _vertices);
  }
  if (_vertices.empty()) return;
  SDL_SetRenderDrawBlendMode(_renderer, sdlBlend(s.blend));
  SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), int(_vertices.size()), nullptr, 0);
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
  const Stage* stage = field.stage();
  if (!field.isInput() || !stage || stage->focus().get() != &field) return;
  if (std::fmod(Runtime::get().now(), 1000.0) >= 500) return;  // blinks
  const TextFormat& f = field.defaultTextFormat();
  double lastLine = field.textHeight() > 0 ? std::min(field.textHeight(), f.size * 1.4) : f.size * 1.2;
  double x = 2 + std::min(field.textWidth() + 1, std::max(0.0, field.boxWidth() - 5));
  double y = 2 + std::max(0.0, field.textHeight() - lastLine);
  Graphics::Fill bar{Graphics::Kind::Rect, f.color, 1, {x, y, 1, lastLine}, {}};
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
  SDL_RenderSetClipRect(_renderer, &r);
  return true;
}

void DisplayRenderer::popClip() {
  if (!_clips.empty()) _clips.pop_back();
  SDL_RenderSetClipRect(_renderer, _clips.empty() ? nullptr : &_clips.back());
}

}  // namespace rt::sdl
