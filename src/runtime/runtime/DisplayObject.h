#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayTypes.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using DisplayObjectWeak = std::weak_ptr<DisplayObject>;

// A node of the display tree. Every node may hold children (the tree owns them by
// shared_ptr; the parent link is a plain pointer that the parent clears when it lets
// a child go). Nodes are always made with std::make_shared (see create()).
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  template <class T = DisplayObject, class... A>
  static std::shared_ptr<T> create(A&&... args) {
    return std::make_shared<T>(std::forward<A>(args)...);
  }

  // --- identity and tree ---
  const std::string& name() const { return _name; }
  void setName(std::string n) {
    _name = std::move(n);
    touchTree();
  }
  DisplayObject* parent() const { return _parent; }
  const std::vector<DisplayObjectPtr>& children() const { return _children; }
  int numChildren() const { return static_cast<int>(_children.size()); }
  // Changes whenever an object joins, leaves or moves in this subtree or one in it is
  // renamed: a subtree whose stamp is as it was holds the same objects by the same names.
  uint64_t treeStamp() const { return _treeStamp; }

  // Adding a child that is already here moves it to the top. A child held by another
  // parent is taken from it first. Dispatches "added" (bubbling) on the child and
  // added-to-stage on the subtree when this node is on the stage.
  void addChild(const DisplayObjectPtr& child);
  void addChildAt(const DisplayObjectPtr& child, int index);
  void removeChild(const DisplayObjectPtr& child);
  void removeChild(DisplayObject* child);
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();
  void setChildIndex(const DisplayObjectPtr& child, int index);
  void swapChildrenAt(int a, int b);
  DisplayObjectPtr getChildAt(int index) const;
  DisplayObjectPtr getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  bool contains(const DisplayObject* node) const;       // itself or a descendant
  void removeFromParent();

  // The stage when this node is part of the stage's tree, else null.
  Stage* stage() const;
  DisplayObject* root();  // top ancestor (itself when it has no parent)

  // --- transform and appearance ---
  double x() const { return _x; }
  double y() const { return _y; }
  void setX(double v) {
    _x = v;
    forgetBounds();
  }
  void setY(double v) {
    _y = v;
    forgetBounds();
  }
  double scaleX() const { return _scaleX; }
  double scaleY() const { return _scaleY; }
  void setScaleX(double v) {
    _scaleX = v;
    forgetBounds();
  }
  void setScaleY(double v) {
    _scaleY = v;
    forgetBounds();
  }
  void setScale(double v) {
    _scaleX = _scaleY = v;
    forgetBounds();
  }
  // Degrees, kept exactly as written (450 reads back 450).
  double rotation() const { return _rotation; }
  void setRotation(double degrees) {
    _rotation = degrees;
    forgetBounds();
  }
  double alpha() const { return _alpha; }
  void setAlpha(double v) { _alpha = v; }
  bool visible() const { return _visible; }
  void setVisible(bool v) {
    if (v != _visible) forgetBounds();
    _visible = v;
  }
  BlendMode blendMode() const { return _blendMode; }
  void setBlendMode(BlendMode m) { _blendMode = m; }
  const ColorTransform& colorTransform() const { return _colorTransform; }
  void setColorTransform(const ColorTransform& ct) { _colorTransform = ct; }
  const std::vector<Filter>& filters() const { return _filters; }
  void setFilters(std::vector<Filter> f) { _filters = std::move(f); }

  // Clip with scroll-rect semantics: the rectangle's top-left shows at the origin.
  const std::optional<Rectangle>& scrollRect() const { return _scrollRect; }
  void setScrollRect(std::optional<Rectangle> r) {
    _scrollRect = r;
    forgetBounds();
  }

  // --- mouse ---
  bool mouseEnabled() const { return _mouseEnabled; }
  void setMouseEnabled(bool v) { _mouseEnabled = v; }
  bool mouseChildren() const { return _mouseChildren; }
  void setMouseChildren(bool v) { _mouseChildren = v; }
  bool buttonMode() const { return _buttonMode; }
  void setButtonMode(bool v) { _buttonMode = v; }
  bool useHandCursor() const { return _useHandCursor; }
  void setUseHandCursor(bool v) { _useHandCursor = v; }
  // Another node whose shape is this node's click region (used even while hidden).
  // A node serving as a hit area is never the target of a click itself.
  DisplayObjectPtr hitArea() const { return _hitArea.lock(); }
  void setHitArea(const DisplayObjectPtr& area);
  bool isHitAreaOfSomething() const { return _hitAreaUsers > 0; }

  // --- coordinates ---
  // Transform from this node's content space to its parent's space.
  Matrix localMatrix() const;
  // Transform from this node's content space to its top ancestor's space.
  Matrix concatenatedMatrix() const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounds of the drawn content (own drawing and shown children) in the space of
  // `space` (null = this node's parent's space; a node outside `space`'s tree is
  // measured relative to the common top ancestor).
  Rectangle getBounds(const DisplayObject* space) const;
  double width() const;
  double height() const;
  // Set by scaling, keeping the other axis.
  void setWidth(double w);
  void setHeight(double h);

  // --- hit testing ---
  // Top-most object that takes a click at `global` (top-ancestor coordinates) in
  // this subtree, or null.
  DisplayObject* hitTest(Point global);
  // Whether the point lies on this node's own drawing (its shape), in content space.
  virtual bool ownShapeContains(Point local) const;
  // Whether the point lies on the drawing of this node or any shown descendant.
  bool shapeContainsGlobal(Point global, bool ignoreOwnVisibility = false) const;
  virtual Rectangle ownBounds() const;  // own drawing in content space; empty when none

  // Bubbling dispatch for display nodes.
  bool dispatchEvent(Event& event) override;
  DisplayObject* asDisplayObject() override { return this; }

  // Per-node dispose hook: lets a node release what it holds. The base drops its
  // children.
  virtual void dispose();

 protected:
  // Set by the stage itself: finding the stage above a node, as every add and removal
  // does, then needs no cast.
  bool _isStage = false;
  // A subclass whose own drawing grows or moves says so: the hit test's bounds of this
  // node and those above it are measured again.
  void shapeChanged() { forgetBounds(); }

 private:
  void insertChild(const DisplayObjectPtr& child, int index);
  void notifyStage(bool added);
  bool listensBelow(std::string_view type) const;
  void touchTree();
  DisplayObject* hitTestImpl(Point global, Point parentPoint);
  bool areaTakes(const DisplayObject& area, Point global, Point parentPoint, Point local) const;
  bool shapeContains(Point parentPoint, bool ignoreOwnVisibility) const;
  Point toContent(Point parentPoint) const;
  // The bounds of this subtree's shown drawing in its content space, kept until something
  // in it moves, turns, shows, hides or is drawn anew: measuring a node asks no more of
  // the nodes that did not change, and a click passes over the subtrees it is not on. A
  // subtree holding a node with a hit area (whose shape may lie anywhere) is always
  // entered by a click.
  struct KeptBounds {
    Rectangle rect;
    bool hitAreaBelow = false;
  };
  const KeptBounds& keptBounds() const;
  Rectangle contentRect() const;
  bool mayTake(Point local) const;
  // Known bounds are known all the way down, so the walk up stops at the first node
  // whose bounds are not known.
  void forgetBounds() {
    for (DisplayObject* at = this; at && at->_boundsKnown; at = at->_parent) at->_boundsKnown = false;
  }
  // Scaled to nothing on an axis: it covers no point, so it takes and blocks no click
  // (its inverted transform would send every point to its origin).
  bool flattened() const { return _scaleX == 0 || _scaleY == 0; }

  std::string _name;
  DisplayObject* _parent = nullptr;
  std::vector<DisplayObjectPtr> _children;
  uint64_t _treeStamp = 0;
  double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
  bool _visible = true;
  BlendMode _blendMode = BlendMode::Normal;
  ColorTransform _colorTransform;
  std::vector<Filter> _filters;
  std::optional<Rectangle> _scrollRect;
  bool _mouseEnabled = true, _mouseChildren = true, _buttonMode = false, _useHandCursor = true;
  DisplayObjectWeak _hitArea;
  bool _hasHitArea = false;
  int _hitAreaUsers = 0;
  mutable KeptBounds _bounds;
  mutable bool _boundsKnown = false;
};

}  // namespace rt
