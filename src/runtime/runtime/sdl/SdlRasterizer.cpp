/*
 * Renders a node or the whole stage into a bitmap. Each call makes its own canvas and a renderer
 * on top of it, draws, and reads the pixels back before both are destroyed.
 */
#include "runtime/sdl/SdlRasterizer.h"

#include <cmath>

#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SoftwareCanvas.h"

namespace rt::sdl {

BitmapDataPtr SdlRasterizer::draw(const DisplayObject& node, int width, int height,
                                  const ColorTransform& transform, bool smoothing) {
  if (width <= 0 || height <= 0) return std::make_shared<BitmapData>(0, 0);
  SoftwareCanvas canvas(width, height);
  // A canvas that could not be made still gives a bitmap of the size asked for.
  if (!canvas.ok()) return std::make_shared<BitmapData>(width, height);
  DisplayRenderer renderer(canvas.renderer());
  renderer.drawContent(node, Matrix{}, transform, smoothing);
  return canvas.read(true);
}

BitmapDataPtr SdlRasterizer::drawStage(const Stage& stage) {
  // Stage sizes may be fractional: 799.6 gives 800 pixels.
  int w = int(std::lround(stage.stageWidth())), h = int(std::lround(stage.stageHeight()));
  SoftwareCanvas canvas(w, h);
  if (!canvas.ok()) return std::make_shared<BitmapData>(w, h);
  DisplayRenderer renderer(canvas.renderer());
  renderer.drawStage(stage, Matrix{});
  return canvas.read(false);
}

}  // namespace rt::sdl
