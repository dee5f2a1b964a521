/*
 * Measures text by laying it out, or by estimate when the layout is unusable, and remembers each
 * result.
 */
#include "runtime/sdl/SdlTextMeasurer.h"

#include "runtime/Runtime.h"
#include "runtime/sdl/TextLayout.h"

namespace rt::sdl {

TextMeasurer::Size SdlTextMeasurer::measure(const std::string& utf8, const TextFormat& format,
                                            double wrapWidth, bool multiline) const {
  // Everything that can change the size goes into the key, the text language included, so
  // switching language does not return sizes measured for another one.
  std::string key = Runtime::get().textLanguage() + '\n' + format.font + '\n' + std::to_string(format.size) +
                    '\n' + std::to_string(wrapWidth) + (format.bold ? "b" : "r") + (multiline ? "m" : "s") +
                    '\n' + utf8;
  auto known = _measured.find(key);
  if (known != _measured.end()) return known->second;
  TextLayout layout(utf8, format, wrapWidth, multiline);
  Size size = layout.usable() ? Size{double(layout.width()), double(layout.height())}
                              : _estimate.measure(utf8, format, wrapWidth, multiline);
  // The whole cache is dropped once it outgrows the limit; sizes are then measured again on
  // demand.
  if (_measured.size() > 2048) _measured.clear();
  _measured.emplace(std::move(key), size);
  return size;
}

}  // namespace rt::sdl
