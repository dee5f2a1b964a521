#pragma once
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
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  DisplayObject* parent() const { return parent_; }
  const std::vector<DisplayObjectPtr>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }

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
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v) { x_ = v; }
  void setY(double v) { y_ = v; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v) { scaleX_ = v; }
  void setScaleY(double v) { scaleY_ = v; }
  void setScale(double v) { scaleX_ = scaleY_ = v; }
  // Degrees, kept exactly as written (450 reads back 450).
  double rotation() const { return rotation_; }
  void setRotation(double degrees) { rotation_ = degrees; }
  double alpha() const { return alpha_; }
  void setAlpha(double v) { alpha_ = v; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
  const std::vector<Filter>& filters() const { return filters_; }
  void setFilters(std::vector<Filter> f) { filters_ = std::move(f); }

  // Clip with scroll-rect semantics: the rectangle's top-left shows at the origin.
  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(std::optional<Rectangle> r) { scrollRect_ = r; }

  // --- mouse ---
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }
  // Another node whose shape is this node's click region (used even while hidden).
  // A node serving as a hit area is never the target of a click itself.
  DisplayObjectPtr hitArea() const { return hitArea_.lock(); }
  void setHitArea(const DisplayObjectPtr& area);
  bool isHitAreaOfSomething() const { return hitAreaUsers_ > 0; }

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

  // Per-node dispose hook: lets a node release what it holds. The base drops its
  // children.
  virtual void dispose();

 protected:
  virtual void onAddedToStage() {}

 private:
  void insertChild(const DisplayObjectPtr& child, int index);
  void notifyStage(bool added);
  DisplayObject* hitTestImpl(Point global, Point parentPoint);
  bool shapeContains(Point parentPoint, bool ignoreOwnVisibility) const;
  Point toContent(Point parentPoint) const;
  // Scaled to nothing on an axis: it covers no point, so it takes and blocks no click
  // (its inverted transform would send every point to its origin).
  bool flattened() const { return scaleX_ == 0 || scaleY_ == 0; }

  std::string name_;
  DisplayObject* parent_ = nullptr;
  std::vector<DisplayObjectPtr> children_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  BlendMode blendMode_ = BlendMode::Normal;
  ColorTransform colorTransform_;
  std::vector<Filter> filters_;
  std::optional<Rectangle> scrollRect_;
  bool mouseEnabled_ = true, mouseChildren_ = true, buttonMode_ = false, useHandCursor_ = true;
  DisplayObjectWeak hitArea_;
  bool hasHitArea_ = false;
  int hitAreaUsers_ = 0;
};

}  // namespace rt
