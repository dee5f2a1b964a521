/*
 * Checks when the picture keeper has pixels decoded, keeps them and lets them go. The tests make
 * deferred bitmaps whose decoder counts its runs, hang some of them in a sprite tree and pass that
 * tree to idle, which stands for one turn. A turn gives the worker what the tree needs, a later
 * turn takes the results in, and turns also drop pixels over the limits. The keeper is shared by
 * the whole process, so the fixture puts both limits back after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

namespace {

using namespace std::chrono_literals;

constexpr int SIDE = 10;
// Four bytes a pixel: 10 * 10 * 4 = 400 bytes for one decoded picture, the unit in which budgets
// are set below.
constexpr size_t BYTES = SIDE * SIDE * 4;

class PictureKeeperTest : public RuntimeTest {
 protected:
  void TearDown() override {
    keeper.setBudget(rt::MemoryBudget::DECODED_PIXEL_BYTES);
    keeper.setKeptUnneeded(rt::MemoryBudget::DECODED_KEPT_UNNEEDED);
    RuntimeTest::TearDown();
  }

  // A picture of one grey, counting its decodings.
  rt::BitmapDataPtr picture(uint8_t grey) {
    // The decoder holds its own share of the counter instead of the fixture, so a run on the
    // worker thread cannot outlive what it counts in.
    return rt::BitmapData::deferred(SIDE, SIDE,
                                    [grey, count = decodes](std::vector<uint8_t>& pixels, std::string&) {
                                      ++*count;
                                      // All four channels get the same value, so grey 1 reads back
                                      // as 0x01010101 whatever the channel order.
                                      pixels.assign(BYTES, grey);
                                      return true;
                                    });
  }
  std::shared_ptr<rt::Sprite> showing(const std::vector<rt::BitmapDataPtr>& pictures) {
    auto root = std::make_shared<rt::Sprite>();
    for (const auto& p : pictures) root->addChild(std::make_shared<rt::Bitmap>(p));
    return root;
  }
  // Two turns with the worker done between them: whatever was needed is in.
  void settle(const rt::DisplayObject& root, const rt::PictureKeeper::Held& held = nullptr) {
    keeper.idle(root, later, nullptr, held);
    keeper.waitForWorker();
    keeper.idle(root, later, nullptr, held);
  }

  rt::PictureKeeper& keeper = rt::PictureKeeper::shared();
  std::shared_ptr<std::atomic<int>> decodes = std::make_shared<std::atomic<int>>(0);
  // A deadline an hour away, so that a turn is not cut short for lack of time.
  const std::chrono::steady_clock::time_point later = std::chrono::steady_clock::now() + 1h;
  const std::shared_ptr<rt::Sprite> nothing = std::make_shared<rt::Sprite>();
};

TEST_F(PictureKeeperTest, OverTheBudgetTheLeastRecentlyNeededGoAndComeBackWhenRead) {
  // An hour's keeping rules out dropping by age and leaves the decision to the budget.
  keeper.setKeptUnneeded(1h);
  keeper.setBudget(2 * BYTES);
  auto a = picture(1), b = picture(2), c = picture(3);
  for (const auto& p : {a, b, c}) {
    // Reading decodes at once, without the worker. With the third picture in, 1200 bytes stand
    // against a budget of 800, so one has to go.
    p->data();
    keeper.idle(*nothing, later);
  }
  EXPECT_FALSE(a->ready()) << "read longest ago";
  EXPECT_TRUE(b->ready() && c->ready());
  EXPECT_LE(keeper.decodedBytes(), 2 * BYTES);
  EXPECT_EQ(a->getPixel32(SIDE - 1, SIDE - 1), 0x01010101u) << "decoded again, the same";
  // Three first reads, and one more when a is read after being dropped.
  EXPECT_EQ(*decodes, 4);
}

TEST_F(PictureKeeperTest, NeededPicturesAreDecodedByTheWorkerAndKeptBeyondTheBudget) {
  keeper.setBudget(0);
  auto a = picture(1), b = picture(2);
  auto root = showing({a, b});
  // True while pictures are still to come; the same call gives false once both are in.
  EXPECT_TRUE(keeper.idle(*root, later));
  keeper.waitForWorker();
  EXPECT_FALSE(a->ready()) << "taken in at a turn";
  std::vector<rt::BitmapDataPtr> made;
  keeper.idle(*root, later,
              [&](const rt::BitmapDataPtr& p, rt::PictureWorker::Prepared&&) { made.push_back(p); });
  EXPECT_EQ(made, (std::vector<rt::BitmapDataPtr>{a, b}));
  EXPECT_FALSE(keeper.idle(*root, later));
  EXPECT_TRUE(a->ready() && b->ready()) << "what shows stays";
  EXPECT_EQ(*decodes, 2);

  // With nothing showing, the budget of zero counts again and a single turn drops both.
  root->removeChildren();
  keeper.idle(*root, later);
  EXPECT_FALSE(a->ready() || b->ready());
}

TEST_F(PictureKeeperTest, ATurnWithNoTimeLeftTakesNothingIn) {
  auto a = picture(1);
  auto root = showing({a});
  keeper.idle(*root, later);
  keeper.waitForWorker();
  // The deadline has passed already, so the finished picture stays with the worker; it is not
  // lost, as the next turn shows.
  keeper.idle(*root, std::chrono::steady_clock::now() - 1s);
  EXPECT_FALSE(a->ready());
  keeper.idle(*root, later);
  EXPECT_TRUE(a->ready());
}

TEST_F(PictureKeeperTest, WhatIsNotNeededForAWhileGoesWithinTheBudget) {
  keeper.setKeptUnneeded(0ms);
  auto shown = picture(1), read = picture(2);
  auto root = showing({shown});
  settle(*root);
  read->data();
  EXPECT_TRUE(read->ready());
  keeper.idle(*root, later);
  EXPECT_TRUE(shown->ready());
  EXPECT_FALSE(read->ready());
}

TEST_F(PictureKeeperTest, PixelsTheRendererHoldsAreNeitherDecodedNorKeptForIt) {
  keeper.setKeptUnneeded(0ms);
  auto inTexture = picture(1), notYet = picture(2);
  auto root = showing({inTexture, notYet});
  const rt::BitmapData* held = inTexture.get();
  settle(*root, [&](const rt::BitmapData& p) { return &p == held; });
  EXPECT_FALSE(inTexture->ready());
  EXPECT_TRUE(notYet->ready());
  // The picture is still in the tree, but its pixels are now reported as held by the renderer,
  // which outweighs being shown.
  held = notYet.get();
  keeper.idle(*root, later, nullptr, [&](const rt::BitmapData& p) { return &p == held; });
  EXPECT_FALSE(notYet->ready()) << "made a texture: its pixels go";
}

TEST_F(PictureKeeperTest, AChangedPictureKeepsItsPixels) {
  keeper.setKeptUnneeded(0ms);
  keeper.setBudget(0);
  auto a = picture(1);
  // Writing decodes the picture first, then marks it as not redecodable, since decoding again
  // would lose the change. Neither limit may drop it after that.
  a->setPixel32(0, 0, 0xFFFFFFFF);
  EXPECT_FALSE(a->redecodable());
  keeper.idle(*nothing, later);
  keeper.idle(*nothing, later);
  EXPECT_EQ(a->getPixel32(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(a->getPixel32(1, 0), 0x01010101u);
}

TEST_F(PictureKeeperTest, TreesOneStepAwayAreNeededWhileTheirOwnerLives) {
  keeper.setKeptUnneeded(0ms);
  auto next = picture(1);
  auto nextScene = showing({next});
  auto owner = std::make_shared<int>(0);
  keeper.addNear(owner,
                 [nextScene](std::vector<rt::DisplayObjectPtr>& trees) { trees.push_back(nextScene); });
  settle(*nothing);
  EXPECT_TRUE(next->ready());
  // The tree itself lives on in nextScene; only the need for it ends. That this reset is enough
  // shows that the keeper does not keep the owner alive.
  owner.reset();
  keeper.idle(*nothing, later);
  EXPECT_FALSE(next->ready());
}

TEST_F(PictureKeeperTest, APictureThatDoesNotDecodeIsToldOnceAndStaysClear) {
  int told = 0;
  auto broken = rt::BitmapData::deferred(
      SIDE, SIDE,
      [](std::vector<uint8_t>&, std::string& error) {
        error = "damaged";
        return false;
      },
      [&](const std::string& error) { told += error == "damaged"; });
  auto root = showing({broken});
  settle(*root);
  EXPECT_EQ(told, 1);
  // A failed decode still counts as ready, with clear pixels and no second attempt, so later reads
  // neither decode nor report again.
  EXPECT_TRUE(broken->ready());
  EXPECT_FALSE(broken->redecodable());
  EXPECT_EQ(broken->getPixel32(0, 0), 0u);
  keeper.setKeptUnneeded(0ms);
  keeper.idle(*nothing, later);
  EXPECT_EQ(broken->getPixel32(0, 0), 0u);
  EXPECT_EQ(told, 1);
}

}  // namespace
