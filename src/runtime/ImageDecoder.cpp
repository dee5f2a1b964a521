/*
 * Picks a decoder by the leading bytes of the data, and returns null with a reason in error when
 * there are none or they match neither format.
 */
#include "runtime/ImageDecoder.h"

#include <cstring>

#include "runtime/JpegDecoder.h"
#include "runtime/PngDecoder.h"

namespace rt {

BitmapDataPtr ImageDecoder::decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error) {
  static constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!data || size == 0) {
    error = "no bytes";
    return nullptr;
  }
  // The length is tested first, so the comparison never reads past a short buffer.
  if (size >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0)
    return PngDecoder::decode(data, size, maxPixels, error);
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
    return JpegDecoder::decode(data, size, maxPixels, error);
  error = "neither PNG nor JPEG";
  return nullptr;
}

}  // namespace rt
