/*
 * Works out one scale and two offsets that centre the stage in the output, and converts pixels
 * back through them.
 */
#include "runtime/sdl/Letterbox.h"

#include <algorithm>

namespace rt::sdl {

Letterbox::Letterbox(double stageWidth, double stageHeight, int outputWidth, int outputHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight) {
  // An empty size keeps scale 1 and offsets 0, so toStage() never divides by zero here.
  if (stageWidth <= 0 || stageHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
  // A 960x640 stage in 1920x1080 gets min(2, 1.6875) = 1.6875, with bars of 150 pixels left and
  // right.
  _scale = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
  _offsetX = (outputWidth - stageWidth * _scale) / 2;
  _offsetY = (outputHeight - stageHeight * _scale) / 2;
}

Point Letterbox::toStage(double pixelX, double pixelY) const {
  return {(pixelX - _offsetX) / _scale, (pixelY - _offsetY) / _scale};
}

bool Letterbox::insideStage(Point p) const {
  return p.x >= 0 && p.y >= 0 && p.x < _stageWidth && p.y < _stageHeight;
}

}  // namespace rt::sdl
