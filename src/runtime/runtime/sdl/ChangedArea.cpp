/*
 * Finds what to redraw by comparing two flattened copies of the display tree. next() has take()
 * walk the tree and write each node's look as a run of numbers, with the place it covers;
 * sameShape() then checks that the nodes pair up one to one, and changes() compares them pair by
 * pair. The new look becomes the last one whatever the answer, so a frame given to next() has to
 * be drawn as it says, or forget() called.
 */
#include "runtime/sdl/ChangedArea.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/sdl/FilterPainter.h"
#include "runtime/sdl/ShownState.h"
#include "runtime/sdl/TextSignature.h"

namespace rt::sdl {
namespace {
// Past this share of the output a whole frame costs no more than its parts.
constexpr double MOST = 0.5;
// Pixels around a changed place: rounding, and the texel a smoothed picture reaches past.
constexpr int MARGIN = 2;

// What a node draws of its own, in its units: a text's picture reaches past its box by
// its filters and a pixel.
Rectangle ownPlace(const DisplayObject& node) {
  Rectangle r = node.ownBounds();
  if (const auto* field = dynamic_cast<const TextField*>(&node)) {
    const double pad = FilterPainter::padding(field->filters(), 1) + 2;
    r = {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
  }
  return r;
}

// Rectangles that do not meet give a width or height of 0, never a negative one.
Rectangle cut(const Rectangle& a, const Rectangle& b) {
  const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const double x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
  return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// Rounded outwards, widened by the margin, then held to the output: an x of 10.4 and a width of
// 5.2 give the pixels from 8 to 18.
SDL_Rect pixels(const Rectangle& r, int w, int h) {
  const int x0 = std::max(0, int(std::floor(r.x)) - MARGIN), y0 = std::max(0, int(std::floor(r.y)) - MARGIN);
  const int x1 = std::min(w, int(std::ceil(r.right())) + MARGIN),
            y1 = std::min(h, int(std::ceil(r.bottom())) + MARGIN);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that overlap or touch become one, so that no pixel is drawn twice.
void merge(std::vector<SDL_Rect>& rects) {
  // The search starts over after each union, since the larger rectangle may now meet one already
  // passed. Every union removes a rectangle, so it ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
        const SDL_Rect& a = rects[i];
        const SDL_Rect& b = rects[j];
        if (a.x > b.x + b.w || b.x > a.x + a.w || a.y > b.y + b.h || b.y > a.y + a.h) continue;
        SDL_Rect both;
        SDL_UnionRect(&a, &b, &both);
        rects[i] = both;
        rects.erase(rects.begin() + long(j));
        merged = true;
      }
  }
}
}  // namespace

void ChangedArea::put(double v) {
  // The bits are compared, not the numbers: the slightest difference counts, and a NaN equals
  // itself where == would call it changed every time.
  _look.values.push_back(std::bit_cast<uint64_t>(v));
}

std::optional<std::vector<SDL_Rect>> ChangedArea::next(const Stage& stage, const Matrix& view,
                                                       int outputWidth, int outputHeight) {
  _look.values.clear();
  _look.pictures.clear();
  _look.nodes.clear();
  // These come before the first node's run and belong to no node; a difference in one of them
  // means a whole frame.
  for (double v :
       {view.a, view.b, view.c, view.d, view.tx, view.ty, double(outputWidth), double(outputHeight),
        stage.stageWidth(), stage.stageHeight(), double(stage.color()), double(stage.treeStamp())})
    put(v);
  take(stage, view);
  std::optional<std::vector<SDL_Rect>> rects;
  // An empty list is not the same as none: it says that nothing changed.
  if (_known && sameShape()) rects = changes(outputWidth, outputHeight);
  _known = true;
  std::swap(_look, _last);
  return rects;
}

std::optional<std::vector<SDL_Rect>> ChangedArea::changes(int outputWidth, int outputHeight) const {
  // take() puts the stage in first, so there is a front node, and its run starts where the common
  // values end.
  const long header = long(_look.nodes.front().from);
  if (!std::equal(_look.values.begin(), _look.values.begin() + header, _last.values.begin()))
    return std::nullopt;
  std::vector<SDL_Rect> rects;
  double area = 0;
  for (size_t i = 0; i < _look.nodes.size(); ++i) {
    if (sameLook(i)) continue;
    // A node that moved has to be wiped from its old place as well as drawn in its new one.
    for (const Rectangle& r : {_look.nodes[i].place, _last.nodes[i].place}) {
      const SDL_Rect p = pixels(r, outputWidth, outputHeight);
      if (p.w <= 0 || p.h <= 0) continue;
      rects.push_back(p);
      area += double(p.w) * p.h;
    }
  }
  // Summed before merging, so a node that changes without moving counts twice: one over little
  // more than a quarter of the output already brings a whole frame.
  if (area > MOST * outputWidth * outputHeight) return std::nullopt;
  merge(rects);
  return rects;
}

// Every node, shown or not, so that the tree's shape does not change when one hides.
Rectangle ChangedArea::take(const DisplayObject& node, const Matrix& parent) {
  // An index, not a reference: the calls for the children add to the same vector and may move it.
  const size_t index = _look.nodes.size();
  _look.nodes.push_back({&node, node.children().size(), _look.values.size(), 0, {}});
  const Matrix m = parent * node.localMatrix();
  const bool shown = node.visible() && node.alpha() > 0;
  _look.values.push_back(shown);
  for (double v : {node.x(), node.y(), node.scaleX(), node.scaleY(), node.rotation(), node.alpha()}) put(v);
  _look.values.push_back(uint64_t(node.blendMode()));
  const ColorTransform& ct = node.colorTransform();
  for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                   ct.greenOffset, ct.blueOffset, ct.alphaOffset})
    put(v);
  const auto& scroll = node.scrollRect();
  if (scroll)
    for (double v : {scroll->x, scroll->y, scroll->width, scroll->height}) put(v);
  _look.values.push_back(scroll ? 1 : 0);
  _look.pictures.emplace_back();
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
    const BitmapDataPtr& data = bitmap->bitmapData();
    // Two pictures may have the same version number, so the picture itself is kept for comparing
    // too.
    _look.pictures.back() = data;
    _look.values.push_back(data ? data->version() : 0);
    _look.values.push_back(bitmap->smoothing());
  } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    _look.values.push_back(sprite->graphics().version());
  } else if (const auto* field = dynamic_cast<const TextField*>(&node)) {
    _look.values.push_back(textSignature(*field));
    _look.values.push_back(caretShown(*field));
  }
  // The run ends before the children add theirs, so a changed child does not mark its parent. A
  // changed parent does redraw its children, as its place takes in theirs.
  _look.nodes[index].to = _look.values.size();
  Rectangle place = shown ? m.applyToRect(ownPlace(node)) : Rectangle{};
  for (const auto& child : node.children()) {
    const Rectangle inner = take(*child, m);
    if (shown) place = place.united(inner);
  }
  if (scroll && !place.isEmpty()) place = cut(place, m.applyToRect(*scroll));
  _look.nodes[index].place = place;
  return place;
}

bool ChangedArea::sameShape() const {
  if (_last.nodes.size() != _look.nodes.size()) return false;
  // The nodes are listed parent first, so the same nodes in the same order with the same child
  // counts are the same tree.
  for (size_t i = 0; i < _look.nodes.size(); ++i)
    if (_last.nodes[i].node != _look.nodes[i].node || _last.nodes[i].children != _look.nodes[i].children)
      return false;
  return true;
}

bool ChangedArea::sameLook(size_t i) const {
  const Node& a = _last.nodes[i];
  const Node& b = _look.nodes[i];
  // The lengths go first, as std::equal would read on past a shorter run; a scroll rectangle, for
  // one, adds four values.
  return a.to - a.from == b.to - b.from &&
         std::equal(_last.values.begin() + long(a.from), _last.values.begin() + long(a.to),
                    _look.values.begin() + long(b.from)) &&
         samePicture(_last.pictures[i], _look.pictures[i]);
}

}  // namespace rt::sdl
