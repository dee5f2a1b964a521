// A picture of an art package, decoded as its loader does: PNG and JPEG only, under the
// default pixel cap.
#include <string>

#include "runtime/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto picture = rt::ImageDecoder::decode(data, size, rt::ImageDecoder::DEFAULT_MAX_PIXELS, error);
  // Every pixel it claims is there to be read.
  if (picture && picture->width() > 0 && picture->height() > 0) {
    volatile uint8_t last = picture->data()[size_t(picture->width()) * size_t(picture->height()) * 4 - 1];
    (void)last;
  }
  // The header alone, as a package reads it at load.
  int width = 0, height = 0;
  rt::ImageDecoder::probe(data, size, rt::ImageDecoder::DEFAULT_MAX_PIXELS, width, height, error);
  return 0;
}
