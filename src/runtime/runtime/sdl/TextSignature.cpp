/*
 * Folds the field's version, border and filter settings into one hash, step by step, so the order
 * of the filters counts too.
 */
#include "runtime/sdl/TextSignature.h"

#include <functional>
#include <type_traits>
#include <variant>

namespace rt::sdl {
namespace {
// Values arrive as doubles, which hold flags, small indices and 32-bit colours exactly.
void mix(size_t& h, double v) {
  h ^= std::hash<double>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

}  // namespace

size_t textSignature(const TextField& f) {
  size_t h = std::hash<uint64_t>{}(f.version());
  mix(h, f.border());
  mix(h, f.borderColor());
  for (const auto& filter : f.filters()) {
    // The variant's index tells apart filters of different types whose settings are the same
    // numbers.
    mix(h, double(filter.index()));
    std::visit(
        [&](const auto& v) {
          mix(h, v.blurX);
          mix(h, v.blurY);
          mix(h, v.strength);
          mix(h, v.quality);
          mix(h, v.inner);
          mix(h, v.knockout);
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, GradientBevelFilter>) {
            for (auto c : v.colors) mix(h, c);
            for (auto a : v.alphas) mix(h, a);
            for (auto r : v.ratios) mix(h, r);
          } else {
            mix(h, v.color);
            mix(h, v.alpha);
          }
          // A glow has no distance or angle, so these reads must be compiled out for it.
          if constexpr (!std::is_same_v<T, GlowFilter>) {
            mix(h, v.distance);
            mix(h, v.angle);
          }
        },
        filter);
  }
  return h;
}

}  // namespace rt::sdl
