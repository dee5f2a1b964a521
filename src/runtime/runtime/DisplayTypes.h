#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace rt {

enum class BlendMode { Normal, Multiply, Add };

// "normal", "multiply", "add"; anything else reads as normal.
BlendMode blendModeFromText(const std::string& text);

// Per-channel multipliers and offsets (offsets in 0..255 units), applied to colour
// values as v * multiplier + offset.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // this applied after inner.
  ColorTransform concat(const ColorTransform& inner) const;
};

// Filter descriptions; the backend draws them.
struct GlowFilter {
  uint32_t color = 0xFF0000;
  double alpha = 1, blurX = 6, blurY = 6, strength = 2;
  int quality = 1;
  bool inner = false, knockout = false;
};
struct DropShadowFilter {
  double distance = 4, angle = 45;
  uint32_t color = 0;
  double alpha = 1, blurX = 4, blurY = 4, strength = 1;
  int quality = 1;
  bool inner = false, knockout = false;
};
struct GradientBevelFilter {
  double distance = 4, angle = 45;
  std::vector<uint32_t> colors;
  std::vector<double> alphas;
  std::vector<int> ratios;
  double blurX = 4, blurY = 4, strength = 1;
  int quality = 1;
  bool inner = true, knockout = false;
};
using Filter = std::variant<GlowFilter, DropShadowFilter, GradientBevelFilter>;

}  // namespace rt
