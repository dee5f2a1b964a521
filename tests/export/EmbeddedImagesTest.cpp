#include <gtest/gtest.h>

#include "export/EmbeddedImages.h"
#include "support/RuntimeTest.h"

namespace {

using qg::EmbeddedImages;

class EmbeddedImagesTest : public RuntimeTest {};

TEST_F(EmbeddedImagesTest, EveryTableEntryDrawsAtItsSize) {
  for (const auto& image : EmbeddedImages::table()) {
    SCOPED_TRACE(image.name);
    auto pixels = EmbeddedImages::get(image.name);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), image.width);
    EXPECT_EQ(pixels->height(), image.height);
  }
  EXPECT_TRUE(rt::Log::captured().empty());
  EXPECT_NE(EmbeddedImages::get("BackButton"), EmbeddedImages::get("BackButton")) << "new pixels each call";
}

TEST_F(EmbeddedImagesTest, MasksCarryTheirShapeInRed) {
  auto mask = EmbeddedImages::get("OverlayShineMask");
  EXPECT_EQ(mask->getPixel32(15, 15) & 0x00FF0000u, 0x00FF0000u);
  EXPECT_EQ(mask->getPixel32(0, 0) & 0x00FF0000u, 0u);
}

TEST_F(EmbeddedImagesTest, UnknownNameIsAMagentaPlaceholderLoggedOnce) {
  auto pixels = EmbeddedImages::get("NoSuchPictureForThisTest");
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width(), 64);
  EXPECT_EQ(pixels->height(), 64);
  EXPECT_EQ(pixels->getPixel32(4, 4), 0xFFFF00FFu);
  EXPECT_TRUE(rt::Log::contains("no embedded image named NoSuchPictureForThisTest"));
  rt::Log::clearCaptured();
  EmbeddedImages::get("NoSuchPictureForThisTest");
  EXPECT_TRUE(rt::Log::captured().empty());
  EXPECT_FALSE(EmbeddedImages::has("NoSuchPictureForThisTest"));
  EXPECT_TRUE(EmbeddedImages::has("Level15"));
}

}  // namespace
