#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessSdlTest.h"
#include "runtime/Bitmap.h"
#include "runtime/Stage.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SoftwareCanvas.h"
#include "runtime/sdl/TextureCache.h"

using namespace rt;

namespace {

class TextureCacheTest : public HeadlessSdlTest {};

// The keeper frees the pixels of a picture whose texture the renderer holds: drawing it
// goes on from the texture, and a change makes the texture stale.
TEST_F(TextureCacheTest, APictureWhosePixelsWereFreedDrawsFromItsTextureUntilItChanges) {
  sdl::SoftwareCanvas canvas(20, 20);
  sdl::DisplayRenderer renderer(canvas.renderer());
  int decodes = 0;
  auto data = BitmapData::deferred(10, 10, [&](std::vector<uint8_t>& pixels, std::string&) {
    ++decodes;
    pixels.assign(10 * 10 * 4, 0xFF);  // opaque white
    return true;
  });
  Stage stage(20, 20);
  stage.addChild(std::make_shared<Bitmap>(data));
  auto frame = [&] {
    renderer.drawStage(stage, Matrix{});
    renderer.endFrame();
    return canvas.read(false);
  };
  EXPECT_FALSE(renderer.textures().holds(*data));
  frame();
  EXPECT_TRUE(renderer.textures().holds(*data));
  EXPECT_GT(data->release(), 0u);
  EXPECT_EQ(frame()->getPixel32(5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(decodes, 1) << "drawn from its texture";
  data->setPixel32(0, 0, 0xFF000000);
  EXPECT_FALSE(renderer.textures().holds(*data));
  EXPECT_EQ(decodes, 2) << "a change reads the pixels";
}

// A large picture's texture goes up a strip of rows at a time, one strip at least each
// time; until it is whole it is not held, and a frame drawn meanwhile makes it whole
// itself, so no half texture is ever shown.
TEST_F(TextureCacheTest, ATextureMadeInPartsIsDrawnFromOnlyWhenWhole) {
  constexpr int W = 1024, H = 200;  // strips of 64 rows: four of them
  sdl::SoftwareCanvas canvas(W, H), plain(W, H);
  sdl::DisplayRenderer renderer(canvas.renderer()), reference(plain.renderer());
  auto data = std::make_shared<BitmapData>(W, H);
  data->fillRect(0, 0, W, H / 2, 0xFFFF0000);
  data->fillRect(0, H / 2, W, H - H / 2, 0x800000FF);
  Stage stage(W, H);
  stage.addChild(std::make_shared<Bitmap>(data));
  bool opaque = true;
  const auto pixels = sdl::TextureCache::plainPixels(*data, renderer.textures().format(), opaque);
  EXPECT_FALSE(opaque);
  const auto past = std::chrono::steady_clock::time_point{};
  int rows = 0, calls = 0;
  while (!renderer.textures().putPart(data, pixels, opaque, rows, past)) {
    ++calls;
    EXPECT_EQ(rows, calls * 64);
    EXPECT_FALSE(renderer.textures().holds(*data)) << "not whole yet";
  }
  EXPECT_EQ(calls, 3) << "the fourth strip made it whole";
  EXPECT_TRUE(renderer.textures().holds(*data));
  EXPECT_EQ(renderer.textures().uploads(), 1u);
  renderer.drawStage(stage, Matrix{});
  reference.drawStage(stage, Matrix{});
  EXPECT_EQ(renderer.textures().uploads(), 1u) << "drawn from the texture made in parts";
  EXPECT_EQ(canvas.read(false)->getPixel32(W / 2, H - 1), plain.read(false)->getPixel32(W / 2, H - 1));

  auto other = std::make_shared<BitmapData>(W, H, 0xFF00FF00);
  stage.addChild(std::make_shared<Bitmap>(other));
  const auto green = sdl::TextureCache::plainPixels(*other, renderer.textures().format(), opaque);
  rows = 0;
  EXPECT_FALSE(renderer.textures().putPart(other, green, opaque, rows, past));
  renderer.drawStage(stage, Matrix{});  // shown before its parts are in: made whole there
  EXPECT_EQ(canvas.read(false)->getPixel32(W / 2, H - 1), 0xFF00FF00u);
  EXPECT_TRUE(renderer.textures().putPart(other, green, opaque, rows, past)) << "made meanwhile";
}

}  // namespace
