#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/BitmapData.h"

namespace rt {

// The two encodings art packages hold, PNG and JPEG, told apart by their signatures and
// decoded by their own libraries into straight RGBA; any other bytes are refused. A
// picture is refused before any pixel is decoded when its header claims more than
// `maxPixels` or more than its bytes could possibly hold, so hostile files cost little.
class ImageDecoder {
 public:
  // Large enough for a room's art drawn at twice its size.
  static constexpr uint64_t DEFAULT_MAX_PIXELS = uint64_t(4096) * 4096;

  // Null with the reason in `error` when the bytes are refused.
  static BitmapDataPtr decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error);
  // The picture's upright size from its header, refused as decode would refuse a
  // header; damage further in shows only when decoding.
  static bool probe(const uint8_t* data, size_t size, uint64_t maxPixels, int& width, int& height,
                    std::string& error);
};

}  // namespace rt
