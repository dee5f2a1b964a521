/*
 * Fits a stage into an output at one uniform scale and turns output pixels back into stage units.
 */
#include "runtime/sdl/Letterbox.h"

#include <algorithm>

namespace rt::sdl {

Letterbox::Letterbox(double stageWidth, double stageHeight, int outputWidth, int outputHeight)
    : stageWidth_(stageWidth), stageHeight_(stageHeight) {
  // Keeping scale 1 for an empty size spares toStage a division by zero.
  if (stageWidth <= 0 || stageHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
  // An 800 x 600 stage in 1920 x 1080 takes min(2.4, 1.8) = 1.8, leaving side bars of 240.
  scale_ = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
  offsetX_ = (outputWidth - stageWidth * scale_) / 2;
  offsetY_ = (outputHeight - stageHeight * scale_) / 2;
}

Point Letterbox::toStage(double pixelX, double pixelY) const {
  return {(pixelX - offsetX_) / scale_, (pixelY - offsetY_) / scale_};
}

bool Letterbox::insideStage(Point p) const {
  return p.x >= 0 && p.y >= 0 && p.x < stageWidth_ && p.y < stageHeight_;
}

}  // namespace rt::sdl
