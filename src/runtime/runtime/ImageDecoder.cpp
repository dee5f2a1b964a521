/*
 * Looks at the leading bytes to pick a decoder, then hands it the whole buffer, the pixel limit
 * and the error string unchanged. decode() and probe() share that choice, so they agree on which
 * format a buffer is.
 */
#include "runtime/ImageDecoder.h"

#include <cstring>

#include "runtime/JpegDecoder.h"
#include "runtime/PngDecoder.h"

namespace rt {
namespace {

enum class Kind { None, Png, Jpeg };

Kind kindOf(const uint8_t* data, size_t size) {
  static constexpr uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length is tested first, so memcmp never reads past a short buffer.
  if (size >= sizeof PNG_SIGNATURE && std::memcmp(data, PNG_SIGNATURE, sizeof PNG_SIGNATURE) == 0)
    return Kind::Png;
  // The start-of-image marker FF D8, then the FF that opens the next marker.
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Kind::Jpeg;
  return Kind::None;
}

}  // namespace

BitmapDataPtr ImageDecoder::decode(const uint8_t* data, size_t size, uint64_t maxPixels, std::string& error) {
  if (!data || size == 0) {
    error = "no bytes";
    return nullptr;
  }
  switch (kindOf(data, size)) {
    case Kind::Png:
      return PngDecoder::decode(data, size, maxPixels, error);
    case Kind::Jpeg:
      return JpegDecoder::decode(data, size, maxPixels, error);
    default:
      error = "neither PNG nor JPEG";
      return nullptr;
  }
}

bool ImageDecoder::probe(const uint8_t* data, size_t size, uint64_t maxPixels, int& width, int& height,
                         std::string& error) {
  // Refusals made here leave width and height as the caller set them.
  if (!data || size == 0) {
    error = "no bytes";
    return false;
  }
  switch (kindOf(data, size)) {
    case Kind::Png:
      return PngDecoder::probe(data, size, maxPixels, width, height, error);
    case Kind::Jpeg:
      return JpegDecoder::probe(data, size, maxPixels, width, height, error);
    default:
      error = "neither PNG nor JPEG";
      return false;
  }
}

}  // namespace rt
