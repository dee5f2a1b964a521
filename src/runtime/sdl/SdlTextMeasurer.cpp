#include "runtime/sdl/SdlTextMeasurer.h"

#include "runtime/sdl/TextLayout.h"

namespace rt::sdl {

TextMeasurer::Size SdlTextMeasurer::measure(const std::string& utf8, const TextFormat& format,
                                            double wrapWidth, bool multiline) const {
  TextLayout layout(utf8, format, wrapWidth, multiline);
  if (!layout.usable()) return estimate_.measure(utf8, format, wrapWidth, multiline);
  return {double(layout.width()), double(layout.height())};
}

}  // namespace rt::sdl
