#pragma once
#include <string>
#include <unordered_map>

#include "runtime/Services.h"

namespace rt::sdl {

// Measures with the same fonts and line breaking the window draws with; works with no
// display. Without any font file it falls back to the runtime's estimate.
class SdlTextMeasurer : public TextMeasurer {
 public:
  Size measure(const std::string& utf8, const TextFormat& format, double wrapWidth,
               bool multiline) const override;

 private:
  EstimatingTextMeasurer _estimate;
  // Sizes already measured, by text, format, wrap and language: the same lines and
  // item names are measured again and again.
  mutable std::unordered_map<std::string, Size> _measured;
};

}  // namespace rt::sdl
