#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/BitmapData.h"

namespace rt {

// PNG on libpng: every colour type and bit depth, a transparency colour, interlacing;
// 16-bit channels keep their high byte; an "eXIf" orientation is applied. Gamma and
// colour profiles are not.
class PngDecoder {
 public:
  static BitmapDataPtr decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error);
  // The size the picture will have, upright, from its header alone, under the same limits.
  static bool probe(const uint8_t* data, size_t size, uint64_t maxPixels, int& width, int& height,
                    std::string& error);
};

}  // namespace rt
