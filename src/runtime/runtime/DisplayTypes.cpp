/*
 * Reads blend mode names and merges two colour transforms into one, so that both can be applied in
 * one step.
 */
#include "runtime/DisplayTypes.h"

namespace rt {

BlendMode blendModeFromText(const std::string& text) {
  if (text == "multiply") return BlendMode::Multiply;
  if (text == "add") return BlendMode::Add;
  return BlendMode::Normal;
}

ColorTransform ColorTransform::concat(const ColorTransform& in) const {
  ColorTransform r;
  r.redMultiplier = redMultiplier * in.redMultiplier;
  r.greenMultiplier = greenMultiplier * in.greenMultiplier;
  r.blueMultiplier = blueMultiplier * in.blueMultiplier;
  r.alphaMultiplier = alphaMultiplier * in.alphaMultiplier;
  // The inner offset passes through this multiplier: offset 10 and multiplier 0.5 over an inner
  // offset of 100 give 60.
  r.redOffset = redOffset + redMultiplier * in.redOffset;
  r.greenOffset = greenOffset + greenMultiplier * in.greenOffset;
  r.blueOffset = blueOffset + blueMultiplier * in.blueOffset;
  r.alphaOffset = alphaOffset + alphaMultiplier * in.alphaOffset;
  return r;
}

}  // namespace rt
