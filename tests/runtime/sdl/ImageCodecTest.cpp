/*
 * Checks the image codec both ways: a picture written as PNG comes back the same, a JPEG is read,
 * and bad bytes give null and a log line instead of a picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "runtime/Log.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {
BitmapData sample() {
  BitmapData b(7, 5, 0xFF102030);
  b.setPixel32(0, 0, 0x80FF0000);
  // The three colours cover half, full and no opacity, in opposite corners and between.
  b.setPixel32(6, 4, 0x00000000);
  return b;
}
}  // namespace

class Codec : public RuntimeTest {
 protected:
  sdl::SdlImageCodec codec;
};

TEST_F(Codec, PngRoundTripKeepsEveryChannel) {
  BitmapData b = sample();
  auto png = codec.encodePng(b);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  auto back = codec.decode(png);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width(), 7);
  ASSERT_EQ(back->height(), 5);
  EXPECT_EQ(back->getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(back->getPixel32(3, 2), 0xFF102030u);
  // Only the alpha is compared, since the colour of a fully see-through pixel is not seen.
  EXPECT_EQ(back->getPixel32(6, 4) >> 24, 0u);
}

TEST_F(Codec, JpegDecodes) {
  BitmapData b(16, 16, 0xFF3080C0);
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it. A row is 16 pixels of
  // 4 bytes, 64 in all.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(b.data(), 16, 16, 32, 64, SDL_PIXELFORMAT_RGBA32);
  std::vector<uint8_t> buf(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
  ASSERT_EQ(IMG_SaveJPG_RW(s, rw, 0, 90), 0);
  // The write position is the length of the JPEG; the rest of the buffer is cut off.
  buf.resize(size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  auto decoded = codec.decode(buf);
  ASSERT_TRUE(decoded);
  uint32_t p = decoded->getPixel32(8, 8);
  // JPEG is lossy, so the colours may be off by up to 8.
  EXPECT_NEAR(int((p >> 16) & 0xFF), 0x30, 8);
  EXPECT_NEAR(int(p & 0xFF), 0xC0, 8);
  EXPECT_EQ(p >> 24, 0xFFu);
}

TEST_F(Codec, BytesThatDoNotDecodeGiveNullAndALogLine) {
  auto png = codec.encodePng(sample());
  std::vector<std::vector<uint8_t>> bad = {
      {},
      {1, 2, 3, 4, 5},
      std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2)),
      std::vector<uint8_t>(png.begin(), png.begin() + 8)};
  for (const auto& bytes : bad) {
    Log::clearCaptured();
    EXPECT_EQ(codec.decode(bytes), nullptr) << bytes.size();
    EXPECT_TRUE(Log::contains("Image:")) << bytes.size();
  }
  EXPECT_TRUE(codec.encodePng(BitmapData()).empty());
}
