#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "runtime/sdl/IdleSlice.h"
#include "support/RuntimeTest.h"

using namespace rt;

namespace {
using Clock = sdl::IdleSlice::Clock;

class IdleSliceTest : public RuntimeTest {
 protected:
  // A deferred picture of one colour; `fails` makes its decoding fail.
  BitmapDataPtr deferred(uint8_t shade, bool fails = false) {
    return BitmapData::deferred(4, 2, [this, shade, fails](std::vector<uint8_t>& px) {
      ++_fills;
      if (std::this_thread::get_id() == _frameThread) ++_fillsOnFrameThread;
      if (fails) return false;
      px.assign(4 * 2 * 4, shade);
      return true;
    });
  }
  // Slices until everything is taken in: the idle thread's work is what is waited for.
  void runAll(sdl::IdleSlice& slice, const sdl::IdleSlice::Upload& upload) {
    while (slice.busy()) slice.run(Clock::now() + std::chrono::hours(1), upload);
  }

  std::atomic<int> _fills{0}, _fillsOnFrameThread{0};
  std::thread::id _frameThread = std::this_thread::get_id();
};
}  // namespace

TEST_F(IdleSliceTest, PicturesAreDecodedOffTheFrameThreadAndEachUploadedOnce) {
  std::vector<BitmapDataPtr> pictures;
  for (uint8_t shade : {10, 20, 30, 40, 50}) pictures.push_back(deferred(shade));
  auto broken = deferred(60, true);
  std::vector<const BitmapData*> uploaded;
  {
    sdl::IdleSlice slice;
    runAll(slice, [&](const BitmapDataPtr& p, sdl::IdleSlice::Prepared&&) { uploaded.push_back(p.get()); });
  }
  ASSERT_EQ(uploaded.size(), 6u);
  EXPECT_EQ(_fillsOnFrameThread, 0);
  EXPECT_EQ(_fills, 6);
  for (size_t i = 0; i < pictures.size(); ++i) {
    ASSERT_TRUE(pictures[i]->ready());
    EXPECT_EQ(uploaded[i], pictures[i].get()) << "oldest first";
    EXPECT_EQ(pictures[i]->getPixel32(3, 1), 0x0A0A0A0Au * uint32_t(i + 1));
  }
  EXPECT_TRUE(broken->ready());
  EXPECT_EQ(broken->getPixel32(0, 0), 0u) << "a picture that does not decode stays clear";
  EXPECT_EQ(_fills, 6) << "reading them decodes nothing again";
}

TEST_F(IdleSliceTest, ASliceOverBeforeItBeganUploadsNothing) {
  auto picture = deferred(10);
  sdl::IdleSlice slice;
  int uploads = 0;
  slice.run(Clock::now() - std::chrono::seconds(1),
            [&](const BitmapDataPtr&, sdl::IdleSlice::Prepared&&) { ++uploads; });
  EXPECT_EQ(uploads, 0);
  runAll(slice, [&](const BitmapDataPtr&, sdl::IdleSlice::Prepared&&) { ++uploads; });
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(_fillsOnFrameThread, 0);
}

TEST_F(IdleSliceTest, APictureGoneOrReadBeforeItsTurnIsLeftAlone) {
  auto gone = deferred(10);
  auto read = deferred(20);
  gone.reset();
  EXPECT_EQ(read->getPixel32(0, 0), 0x14141414u);  // read where it is shown
  sdl::IdleSlice slice;
  int uploads = 0;
  runAll(slice, [&](const BitmapDataPtr&, sdl::IdleSlice::Prepared&&) { ++uploads; });
  EXPECT_EQ(uploads, 0);
  EXPECT_EQ(_fills, 1);
}

TEST_F(IdleSliceTest, TexturePixelsAreMadeOnTheIdleThreadToo) {
  auto picture = deferred(30);
  std::atomic<int> preparedOnFrameThread{0};
  sdl::IdleSlice slice([&](const BitmapData& p, bool& opaque) {
    if (std::this_thread::get_id() == _frameThread) ++preparedOnFrameThread;
    opaque = true;
    return std::vector<uint8_t>(p.byteSize(), p.data()[0]);
  });
  std::vector<uint8_t> handed;
  bool opaque = false;
  runAll(slice, [&](const BitmapDataPtr& p, sdl::IdleSlice::Prepared&& prepared) {
    EXPECT_EQ(p, picture);
    handed = std::move(prepared.pixels);
    opaque = prepared.opaque;
  });
  EXPECT_EQ(preparedOnFrameThread, 0);
  ASSERT_EQ(handed.size(), picture->byteSize());
  EXPECT_EQ(handed[0], 30);
  EXPECT_TRUE(opaque);
  EXPECT_EQ(picture->getPixel32(0, 0), 0x1E1E1E1Eu) << "the picture keeps its own pixels";
}
