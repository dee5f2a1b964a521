#pragma once
#include "runtime/DisplayObject.h"
#include "runtime/Graphics.h"

namespace rt {

// A container with a vector drawing of its own (shapes and sprites alike).
class Sprite : public DisplayObject {
 public:
  // Whoever takes the drawing to change it may move its edges.
  Graphics& graphics() {
    shapeChanged();
    return _graphics;
  }
  const Graphics& graphics() const { return _graphics; }
  bool ownShapeContains(Point local) const override { return _graphics.contains(local); }
  Rectangle ownBounds() const override { return _graphics.bounds(); }

 private:
  Graphics _graphics;
};

using SpriteNodePtr = std::shared_ptr<Sprite>;
using Shape = Sprite;
using ShapePtr = SpriteNodePtr;

}  // namespace rt
