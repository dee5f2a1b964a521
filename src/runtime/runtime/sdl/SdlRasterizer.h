#pragma once
#include "runtime/Services.h"
#include "runtime/Stage.h"

namespace rt::sdl {

// Draws nodes into bitmaps through the software renderer (no display needed).
class SdlRasterizer : public NodeRasterizer {
 public:
  BitmapDataPtr draw(const DisplayObject& node, int width, int height, const ColorTransform& transform,
                     bool smoothing) override;
  // The whole stage at its size (background included), for screenshots.
  static BitmapDataPtr drawStage(const Stage& stage);
};

}  // namespace rt::sdl
