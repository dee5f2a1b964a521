#pragma once
#include "runtime/Services.h"

namespace rt::sdl {

// PNG and JPEG decoding by their own libraries (nothing else reaches a decoder) and PNG
// encoding on SDL2_image; bytes that do not decode give null and a log line.
class SdlImageCodec : public ImageCodec {
 public:
  BitmapDataPtr decode(const std::vector<uint8_t>& bytes) const override;
  BitmapDataPtr decodeOnFirstUse(std::vector<uint8_t> bytes, std::function<void()> onFailure) const override;
  std::vector<uint8_t> encodePng(const BitmapData& image) const override;
};

}  // namespace rt::sdl
