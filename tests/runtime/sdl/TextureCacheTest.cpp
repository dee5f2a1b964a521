#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/Stage.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/HeadlessServices.h"
#include "runtime/sdl/SoftwareCanvas.h"
#include "runtime/sdl/TextureCache.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {

class TextureCacheTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    sdl::installHeadlessServices(false);
  }
  void TearDown() override {
    Runtime::resetServices();
    RuntimeTest::TearDown();
  }
};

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

}  // namespace
