#pragma once
#include "runtime/Services.h"

namespace rt::sdl {

// Measures with the same fonts and line breaking the window draws with; works with no
// display. Without any font file it falls back to the runtime's estimate.
class SdlTextMeasurer : public TextMeasurer {
 public:
  Size measure(const std::string& utf8, const TextFormat& format, double wrapWidth,
               bool multiline) const override;

 private:
  EstimatingTextMeasurer estimate_;
};

}  // namespace rt::sdl
