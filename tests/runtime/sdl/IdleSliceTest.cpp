#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessSdlTest.h"
#include "runtime/Bitmap.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Stage.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/IdleSlice.h"
#include "runtime/sdl/SoftwareCanvas.h"

using namespace rt;

namespace {

class IdleSliceTest : public HeadlessSdlTest {};

// A picture about to show is decoded and its texture's pixels made on the keeper's
// worker; the slice only uploads them, and the first frame that shows it draws it from
// that texture, as a frame that made it itself would. Until then a frame waits for it.
TEST_F(IdleSliceTest, APictureAboutToShowIsMadeATextureBeforeItsFrame) {
  constexpr int W = 300, H = 400;  // several strips
  sdl::SoftwareCanvas canvas(W, H), plain(W, H);
  sdl::DisplayRenderer renderer(canvas.renderer()), reference(plain.renderer());
  auto decodes = std::make_shared<std::atomic<int>>(0);
  auto data = BitmapData::deferred(W, H, [decodes](std::vector<uint8_t>& pixels, std::string&) {
    ++*decodes;
    pixels.assign(size_t(W) * H * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = uint8_t(i / 4 % W);  // red follows x, half of it see-through
      pixels[i + 3] = i / 4 % W < W / 2 ? 255 : 0;
    }
    return true;
  });
  Stage stage(W, H);
  stage.addChild(std::make_shared<Bitmap>(data));
  {
    sdl::IdleSlice slice(renderer);
    const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);
    EXPECT_TRUE(slice.holdsBack(stage)) << "not decoded yet";
    slice.run(stage, later);  // given to the worker
    PictureKeeper::shared().waitForWorker();
    slice.run(stage, later);  // taken in and uploaded
    EXPECT_EQ(slice.waiting(), 0u);
    EXPECT_FALSE(slice.holdsBack(stage));
    EXPECT_TRUE(renderer.textures().holds(*data));
    EXPECT_EQ(renderer.textures().uploads(), 1u);
    renderer.drawStage(stage, Matrix{});
    EXPECT_EQ(renderer.textures().uploads(), 1u) << "the frame uploads nothing";
  }
  reference.drawStage(stage, Matrix{});
  auto shown = canvas.read(false), expected = plain.read(false);
  for (int x : {0, W / 4, W / 2 - 1, W / 2, W - 1})
    EXPECT_EQ(shown->getPixel32(x, H / 2), expected->getPixel32(x, H / 2)) << "at x " << x;
  EXPECT_EQ(*decodes, 1);
}

}  // namespace
