/*
 * Measures text by laying it out and remembers the size under a key made of everything that
 * affects it. The language is part of that key, so a switch of language does not return sizes
 * measured for another.
 */
#include "runtime/sdl/SdlTextMeasurer.h"

#include "runtime/Runtime.h"
#include "runtime/sdl/TextLayout.h"

namespace rt::sdl {

TextMeasurer::Size SdlTextMeasurer::measure(const std::string& utf8, const TextFormat& format,
                                            double wrapWidth, bool multiline) const {
  // The numbers go in as their bytes: formatting them as text costs more than the lookup.
  const std::string& language = Runtime::get().textLanguage();
  std::string key;
  key.reserve(language.size() + format.font.size() + utf8.size() + 2 * sizeof(double) + 5);
  key += language;
  key += '\n';
  key += format.font;
  key += '\n';
  const double numbers[] = {double(format.size), wrapWidth};
  key.append(reinterpret_cast<const char*>(numbers), sizeof numbers);
  key += format.bold ? 'b' : 'r';
  key += multiline ? 'm' : 's';
  // The text goes last, after fields of fixed length, so it needs no separator and may hold line
  // breaks.
  key += utf8;
  auto known = _measured.find(key);
  if (known != _measured.end()) return known->second;
  TextLayout layout(utf8, format, wrapWidth, multiline);
  // An estimate is remembered just like a real measurement.
  Size size = layout.usable() ? Size{double(layout.width()), double(layout.height())}
                              : _estimate.measure(utf8, format, wrapWidth, multiline);
  // Bounds the memory by dropping everything at once; sizes still in use are measured again when
  // next asked for.
  if (_measured.size() > 2048) _measured.clear();
  _measured.emplace(std::move(key), size);
  return size;
}

}  // namespace rt::sdl
