#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/BitmapData.h"

namespace rt {

// JPEG on libjpeg-turbo: grey, colour, CMYK and YCCK (inverted when an Adobe marker says
// so, as Adobe's tools write them), baseline, progressive and arithmetic, turned upright
// by its EXIF orientation. A file that ends early is refused, not padded with grey.
class JpegDecoder {
 public:
  static BitmapDataPtr decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error);
  // The size the picture will have, upright, from its header alone, under the same limits.
  static bool probe(const uint8_t* data, size_t size, uint64_t maxPixels, int& width, int& height,
                    std::string& error);
};

}  // namespace rt
