/*
 * Checks when PictureCopy::of hands back a bitmap that shares an item's own pixels and when it has
 * a new picture drawn. A counting rasterizer, installed before each test, tells the two apart:
 * sharing leaves its draw count at 0, while each drawn copy raises it by one. The items start as a
 * sprite holding one bitmap and are then varied by offset, vector graphics, a second child or
 * opacity.
 */
#include "escapes/PictureCopy.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

using qg::PictureCopy;

namespace {

class PictureCopyTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto blank = std::make_unique<rt::BlankRasterizer>();
    // Taken before the move: the runtime owns the rasterizer afterwards, and this pointer just
    // reads its count.
    rasterizer = blank.get();
    runtime().setRasterizer(std::move(blank));
  }
  // An item as documents build it: a sprite holding its picture.
  static rt::SpriteNodePtr item(const rt::BitmapDataPtr& pixels, double x = 0, double y = 0) {
    auto sprite = rt::DisplayObject::create<rt::Sprite>();
    auto picture = std::make_shared<rt::Bitmap>(pixels);
    picture->setX(x);
    picture->setY(y);
    sprite->addChild(picture);
    return sprite;
  }
  rt::BlankRasterizer* rasterizer = nullptr;
};

TEST_F(PictureCopyTest, AnItemThatIsOnlyItsPictureLendsItsPixels) {
  auto pixels = std::make_shared<rt::BitmapData>(30, 20, 0xFF112233);
  auto object = item(pixels);
  auto hidden = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(5, 5));
  // A hidden second child does not show, so it must not force a drawing.
  hidden->setVisible(false);
  object->addChild(hidden);
  rt::ColorTransform brighter;
  brighter.redMultiplier = 1.5;
  auto copy = PictureCopy::of(*object, brighter);
  EXPECT_EQ(copy->bitmapData(), pixels);
  EXPECT_TRUE(copy->smoothing());
  EXPECT_EQ(copy->colorTransform().redMultiplier, 1.5);
  EXPECT_EQ(rasterizer->draws, 0);
}

TEST_F(PictureCopyTest, AnythingElseIsDrawn) {
  auto pixels = std::make_shared<rt::BitmapData>(30, 20, 0xFF112233);
  auto offset = item(pixels, -10, 0);  // a pivot: drawing cuts off its left part
  auto withBox = item(pixels);
  withBox->graphics().beginFill(0xFF0000);
  withBox->graphics().drawRect(0, 0, 40, 40);
  auto two = item(pixels);
  two->addChild(std::make_shared<rt::Bitmap>(pixels));
  auto faded = item(pixels);
  faded->children().front()->setAlpha(0.5);
  int expected = 0;
  for (const auto& object : {offset, withBox, two, faded}) {
    auto copy = PictureCopy::of(*object);
    EXPECT_NE(copy->bitmapData(), pixels);
    EXPECT_EQ(rasterizer->draws, ++expected);
  }
}

}  // namespace
