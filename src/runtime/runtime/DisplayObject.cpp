#include "runtime/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "runtime/Stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
  if (auto area = _hitArea.lock()) --area->_hitAreaUsers;
  for (auto& c : _children) c->_parent = nullptr;
}

// ---------------------------------------------------------------- tree

void DisplayObject::addChild(const DisplayObjectPtr& child) {
  addChildAt(child, -1);
}

void DisplayObject::addChildAt(const DisplayObjectPtr& child, int index) {
  if (!child || child.get() == this) return;
  insertChild(child, index);
}

void DisplayObject::insertChild(const DisplayObjectPtr& child, int index) {
  DisplayObjectPtr keep = child;     // the old parent may hold the last reference
  if (keep->contains(this)) return;  // a node cannot hold its own ancestor
  bool wasOnStage = keep->stage() != nullptr;
  if (keep->_parent == this) {
    _children.erase(_children.begin() + getChildIndex(keep.get()));
  } else if (keep->_parent) {
    keep->_parent->removeChild(keep.get());
    wasOnStage = false;
  }
  if (index < 0 || index > numChildren()) index = numChildren();
  _children.insert(_children.begin() + index, keep);
  keep->_parent = this;
  touchTree();
  forgetBounds();
  // "added" comes on every add, a move to the top included, so stylers see it again.
  Event added(EventType::ADDED, true);
  keep->dispatchEvent(added);
  if (!wasOnStage && keep->_parent == this && stage()) keep->notifyStage(true);
}

void DisplayObject::touchTree() {
  static uint64_t lastStamp = 0;
  const uint64_t stamp = ++lastStamp;
  for (DisplayObject* at = this; at; at = at->_parent) at->_treeStamp = stamp;
}

void DisplayObject::removeChild(const DisplayObjectPtr& child) {
  removeChild(child.get());
}

void DisplayObject::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i >= 0) removeChildAt(i);
}

DisplayObjectPtr DisplayObject::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  DisplayObjectPtr child = _children[index];
  bool wasOnStage = child->stage() != nullptr;
  _children.erase(_children.begin() + index);
  child->_parent = nullptr;
  touchTree();
  forgetBounds();
  if (wasOnStage) child->notifyStage(false);
  return child;
}

void DisplayObject::removeChildren() {
  while (!_children.empty()) removeChildAt(numChildren() - 1);
}

void DisplayObject::setChildIndex(const DisplayObjectPtr& child, int index) {
  int i = getChildIndex(child.get());
  if (i < 0) return;
  _children.erase(_children.begin() + i);
  index = std::clamp(index, 0, numChildren());
  _children.insert(_children.begin() + index, child);
  touchTree();
}

void DisplayObject::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return;
  std::swap(_children[a], _children[b]);
  touchTree();
}

DisplayObjectPtr DisplayObject::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return _children[index];
}

DisplayObjectPtr DisplayObject::getChildByName(const std::string& n) const {
  for (const auto& c : _children)
    if (c->_name == n) return c;
  return nullptr;
}

int DisplayObject::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (_children[i].get() == child) return i;
  return -1;
}

bool DisplayObject::contains(const DisplayObject* node) const {
  for (const DisplayObject* n = node; n; n = n->_parent)
    if (n == this) return true;
  return false;
}

void DisplayObject::removeFromParent() {
  if (_parent) _parent->removeChild(this);
}

Stage* DisplayObject::stage() const {
  const DisplayObject* n = this;
  while (n->_parent) n = n->_parent;
  return n->_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(n)) : nullptr;
}

DisplayObject* DisplayObject::root() {
  DisplayObject* n = this;
  while (n->_parent) n = n->_parent;
  return n;
}

void DisplayObject::notifyStage(bool added) {
  const char* type = added ? EventType::ADDED_TO_STAGE : EventType::REMOVED_FROM_STAGE;
  // A scene and its objects have no listener for it: nothing is told, nothing held or
  // copied. Only the way down to a listener is walked with care.
  if (!listensBelow(type)) return;
  auto self = weak_from_this().lock();
  if (hasEventListener(type)) {
    Event e(type);
    dispatchEvent(e);
  }
  if (_children.empty()) return;
  auto kids = _children;  // listeners may change the tree
  for (auto& c : kids)
    if (c->_parent == this) c->notifyStage(added);
}

bool DisplayObject::listensBelow(std::string_view type) const {
  if (hasEventListener(type)) return true;
  for (const auto& c : _children)
    if (c->listensBelow(type)) return true;
  return false;
}

// Each object whose listeners run is held until its parent has been read: a listener may
// drop it. Objects with none run nothing that could, and are passed by, unheld: taking a
// counted reference costs an atomic operation once the game runs other threads.
bool DisplayObject::dispatchEvent(Event& event) {
  if (!event.target()) event.setTarget(this);
  bool heard = false;
  DisplayObjectPtr keep;
  for (DisplayObject* at = this; at; at = at->_parent) {
    if (at->hasEventListener(event.type())) {
      keep = at->weak_from_this().lock();
      heard = at->runListeners(event) || heard;
    }
    if (!event.bubbles() || event.propagationStopped()) break;
  }
  return heard;
}

void DisplayObject::dispose() {
  removeChildren();
}

// ---------------------------------------------------------------- hit areas

void DisplayObject::setHitArea(const DisplayObjectPtr& area) {
  if (auto old = _hitArea.lock()) --old->_hitAreaUsers;
  _hitArea = area;
  _hasHitArea = area != nullptr;
  if (area) ++area->_hitAreaUsers;
  forgetBounds();
}

// ---------------------------------------------------------------- geometry

Matrix DisplayObject::localMatrix() const {
  double cs = 1, sn = 0;
  if (_rotation != 0) {  // most nodes are not turned: spare the trigonometry
    double r = _rotation * std::numbers::pi / 180.0;
    cs = std::cos(r);
    sn = std::sin(r);
  }
  Matrix m{cs * _scaleX, sn * _scaleX, -sn * _scaleY, cs * _scaleY, _x, _y};
  if (_scrollRect) m = m * Matrix::translation(-_scrollRect->x, -_scrollRect->y);
  return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = _parent; p; p = p->_parent) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const {
  return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedMatrix().inverted().apply(p);
}

Rectangle DisplayObject::ownBounds() const {
  return {};
}
bool DisplayObject::ownShapeContains(Point) const {
  return false;
}

#ifndef NDEBUG
namespace {
// Content bounds of `node` in its own content space: own drawing and shown children,
// cut to the clip rectangle, measured through the whole subtree.
Rectangle contentBounds(const DisplayObject& node) {
  Rectangle r = node.ownBounds();
  for (const auto& c : node.children()) {
    if (!c->visible()) continue;
    Rectangle cb = contentBounds(*c);
    if (cb.isEmpty()) continue;
    r = r.united(c->localMatrix().applyToRect(cb));
  }
  if (auto& clip = node.scrollRect()) {
    // Only the clip window shows.
    return *clip;
  }
  return r;
}
}  // namespace
#endif

// Measured anew in a debug build (so in every test), to prove the kept bounds.
Rectangle DisplayObject::contentRect() const {
  const Rectangle& kept = keptBounds().rect;
#ifndef NDEBUG
  const Rectangle measured = contentBounds(*this);
  if (measured.x != kept.x || measured.y != kept.y || measured.width != kept.width ||
      measured.height != kept.height) {
    std::fprintf(stderr, "bounds: the kept bounds of \"%s\" are stale\n", _name.c_str());
    std::abort();
  }
#endif
  return kept;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
  Rectangle own = contentRect();
  Matrix toSpace = space ? space->concatenatedMatrix().inverted() * concatenatedMatrix() : localMatrix();
  if (own.isEmpty()) {
    Point o = toSpace.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return toSpace.applyToRect(own);
}

double DisplayObject::width() const {
  return getBounds(nullptr).width;
}
double DisplayObject::height() const {
  return getBounds(nullptr).height;
}

void DisplayObject::setWidth(double w) {
  double cur = width();
  if (cur == 0) {
    Rectangle own = contentRect();
    if (own.width > 0) setScaleX(w / own.width);
    return;
  }
  setScaleX(_scaleX * w / cur);
}

void DisplayObject::setHeight(double h) {
  double cur = height();
  if (cur == 0) {
    Rectangle own = contentRect();
    if (own.height > 0) setScaleY(h / own.height);
    return;
  }
  setScaleY(_scaleY * h / cur);
}

// ---------------------------------------------------------------- hit testing

// The point in this node's content space, from its parent's. Most nodes are only
// moved, so the general inversion is kept for the turned and scaled ones.
Point DisplayObject::toContent(Point parentPoint) const {
  Point p;
  if (_rotation == 0 && _scaleX == 1 && _scaleY == 1)
    p = {parentPoint.x - _x, parentPoint.y - _y};
  else
    return localMatrix().inverted().apply(parentPoint);
  if (_scrollRect) p = {p.x + _scrollRect->x, p.y + _scrollRect->y};
  return p;
}

bool DisplayObject::shapeContainsGlobal(Point global, bool ignoreOwnVisibility) const {
  Point parentPoint = _parent ? _parent->globalToLocal(global) : global;
  return shapeContains(parentPoint, ignoreOwnVisibility);
}

namespace {
// Off only while a debug build checks a hit test against the whole walk.
bool pruning = true;
// The bounds are measured through transforms: a point on their very edge is let in.
constexpr double EDGE = 1;
}  // namespace

const DisplayObject::KeptBounds& DisplayObject::keptBounds() const {
  if (_boundsKnown) return _bounds;
  KeptBounds bounds{ownBounds(), _hasHitArea};
  for (const auto& c : _children) {
    const KeptBounds& below = c->keptBounds();  // a hidden one's too: known bounds are known below
    if (!c->_visible) continue;                 // it takes no point, and neither does anything in it
    bounds.hitAreaBelow = bounds.hitAreaBelow || below.hitAreaBelow;
    if (!below.rect.isEmpty()) bounds.rect = bounds.rect.united(c->localMatrix().applyToRect(below.rect));
  }
  if (_scrollRect) bounds.rect = *_scrollRect;
  _bounds = bounds;
  _boundsKnown = true;
  return _bounds;
}

bool DisplayObject::mayTake(Point local) const {
  if (_children.empty() || !pruning) return true;  // a leaf is tested as quickly by its shape
  const KeptBounds& b = keptBounds();
  if (b.hitAreaBelow) return true;
  const Rectangle& r = b.rect;
  return !r.isEmpty() && local.x >= r.x - EDGE && local.x <= r.right() + EDGE && local.y >= r.y - EDGE &&
         local.y <= r.bottom() + EDGE;
}

bool DisplayObject::shapeContains(Point parentPoint, bool ignoreOwnVisibility) const {
  if (!_visible && !ignoreOwnVisibility) return false;
  if (flattened()) return false;
  Point local = toContent(parentPoint);
  if (_scrollRect && !_scrollRect->contains(local.x, local.y)) return false;
  if (!mayTake(local)) return false;
  if (ownShapeContains(local)) return true;
  for (const auto& c : _children)
    if (c->shapeContains(local, false)) return true;
  return false;
}

DisplayObject* DisplayObject::hitTest(Point global) {
  Point parentPoint = _parent ? _parent->globalToLocal(global) : global;
  DisplayObject* hit = hitTestImpl(global, parentPoint);
#ifndef NDEBUG
  // Every hit test of a debug build (so every test) proves the kept bounds.
  pruning = false;
  DisplayObject* whole = hitTestImpl(global, parentPoint);
  pruning = true;
  if (hit != whole) {
    std::fprintf(stderr, "hit test: kept bounds missed \"%s\" at (%g, %g)\n",
                 whole ? whole->name().c_str() : "", global.x, global.y);
    std::abort();
  }
#endif
  return hit;
}

DisplayObject* DisplayObject::hitTestImpl(Point global, Point parentPoint) {
  if (!_visible || flattened()) return nullptr;
  bool targetable = _mouseEnabled && _hitAreaUsers == 0;
  if (!targetable && (!_mouseChildren || _children.empty())) return nullptr;  // nothing here takes it
  Point local = toContent(parentPoint);
  if (_scrollRect && !_scrollRect->contains(local.x, local.y)) return nullptr;
  if (!mayTake(local)) return nullptr;
  // Locking the weak link costs an atomic operation; most nodes have no hit area.
  auto area = _hasHitArea ? _hitArea.lock() : nullptr;
  if (_mouseChildren) {
    for (int i = numChildren() - 1; i >= 0; --i) {
      if (DisplayObject* t = _children[i]->hitTestImpl(global, local)) return t;
    }
    if (!targetable) return nullptr;
    if (area) return areaTakes(*area, global, parentPoint, local) ? this : nullptr;
    return ownShapeContains(local) ? this : nullptr;
  }
  if (!targetable) return nullptr;
  if (area) return areaTakes(*area, global, parentPoint, local) ? this : nullptr;
  return shapeContains(parentPoint, false) ? this : nullptr;
}

// Most areas lie beside their object or inside it, where the walk has the point already;
// any other is reached from the stage's point through all of its parents.
bool DisplayObject::areaTakes(const DisplayObject& area, Point global, Point parentPoint, Point local) const {
  bool takes;
  if (area._parent && area._parent == _parent)
    takes = area.shapeContains(parentPoint, true);
  else if (area._parent == this)
    takes = area.shapeContains(local, true);
  else
    return area.shapeContainsGlobal(global, true);
#ifndef NDEBUG
  // Every hit test of a debug build proves the short way gives the long way's answer.
  if (takes != area.shapeContainsGlobal(global, true)) {
    std::fprintf(stderr, "hit test: the area \"%s\" answered apart from its stage point at (%g, %g)\n",
                 area.name().c_str(), global.x, global.y);
    std::abort();
  }
#endif
  return takes;
}

}  // namespace rt
