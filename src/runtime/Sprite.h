#pragma once
#include "runtime/DisplayObject.h"
#include "runtime/Graphics.h"

namespace rt {

// A container with a vector drawing of its own (shapes and sprites alike).
class Sprite : public DisplayObject {
 public:
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }
  bool ownShapeContains(Point local) const override { return graphics_.contains(local); }
  Rectangle ownBounds() const override { return graphics_.bounds(); }

 private:
  Graphics graphics_;
};

using SpriteNodePtr = std::shared_ptr<Sprite>;
using Shape = Sprite;
using ShapePtr = SpriteNodePtr;

}  // namespace rt
