#pragma once
#include <cstring>
#include <memory>

#include "runtime/Runtime.h"
#include "runtime/Services.h"

// A codec for tests: "QGIMG", width and height (4 bytes each, little-endian), then
// the raw RGBA pixels. Anything else does not decode. Lets package tests run without
// a real image library.
class TestImageCodec : public rt::ImageCodec {
 public:
  static constexpr const char* MAGIC = "QGIMG";

  rt::BitmapDataPtr decode(const std::vector<uint8_t>& bytes) const override {
    if (bytes.size() < 13 || std::memcmp(bytes.data(), MAGIC, 5) != 0) return nullptr;
    uint32_t w = read(bytes, 5), h = read(bytes, 9);
    if (w > 4096 || h > 4096 || uint64_t(w) * h > maxPixels() || bytes.size() != 13 + size_t(w) * h * 4)
      return nullptr;
    auto image = std::make_shared<rt::BitmapData>(int(w), int(h));
    std::memcpy(image->data(), bytes.data() + 13, image->byteSize());
    return image;
  }

  std::vector<uint8_t> encodePng(const rt::BitmapData& image) const override {
    std::vector<uint8_t> out(MAGIC, MAGIC + 5);
    write(out, uint32_t(image.width()));
    write(out, uint32_t(image.height()));
    out.insert(out.end(), image.data(), image.data() + image.byteSize());
    return out;
  }

  static void install() { rt::Runtime::get().setImageCodec(std::make_unique<TestImageCodec>()); }

  // A w x h image of one colour (0xAARRGGBB), encoded.
  static std::vector<uint8_t> solid(int w, int h, uint32_t argb) {
    return TestImageCodec().encodePng(rt::BitmapData(w, h, argb));
  }

 private:
  static uint32_t read(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
  }
  static void write(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  }
};
