/*
 * Draws the embedded pictures by name and reads their pixels back, taking the expected sizes, fill
 * colours and label bands from the table itself. The captured log counts as a result too: names
 * from the table must draw without a message, while an unknown name must leave one the first time
 * it is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>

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
  // Compares the two pointers, not the pictures, so equal pixels in separate objects pass.
  EXPECT_NE(EmbeddedImages::get("BackButton"), EmbeddedImages::get("BackButton")) << "new pixels each call";
  // Painted once, but a caller's drawing stays its own.
  auto drawnOn = EmbeddedImages::get("FocusPoint");
  const uint32_t centre = drawnOn->getPixel32(32, 32);
  drawnOn->setPixel32(32, 32, 0xFF123456);
  EXPECT_EQ(EmbeddedImages::get("FocusPoint")->getPixel32(32, 32), centre);
}

TEST_F(EmbeddedImagesTest, MasksCarryTheirShapeInRed) {
  auto mask = EmbeddedImages::get("OverlayShineMask");
  // Pixels are ARGB, so this mask keeps the red byte alone: full near the middle and zero in the
  // corner.
  EXPECT_EQ(mask->getPixel32(15, 15) & 0x00FF0000u, 0x00FF0000u);
  EXPECT_EQ(mask->getPixel32(0, 0) & 0x00FF0000u, 0u);
}

// Brightness of a pixel, 0 to 255.
double luminance(uint32_t argb) {
  return 0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
}

TEST_F(EmbeddedImagesTest, LabelsKeepClearOfTheCountersAndBadges) {
  for (const auto& image : EmbeddedImages::table()) {
    // A negative height marks an entry without a label, which has no band to check.
    if (image.labelHeight < 0) continue;
    SCOPED_TRACE(image.name);
    auto pixels = EmbeddedImages::get(image.name);
    int inBand = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 3; x < image.width - 3; ++x) {
        // A pixel that is not fill must lie in the label band or in the two outermost rows at top
        // or bottom. For a height of 40 those are rows 0, 1, 38 and 39. The three columns at
        // either side are not looked at.
        if (pixels->getPixel32(x, y) == image.colour) continue;  // fill
        const bool band = y >= image.labelTop && y < image.labelTop + image.labelHeight;
        EXPECT_TRUE(band || y < 2 || y >= image.height - 2) << x << ", " << y;
        // Adds 1 or 0, so the later check fails for a picture that is all fill.
        inBand += band;
      }
    EXPECT_GT(inBand, 20) << "the label is drawn";
  }
}

TEST_F(EmbeddedImagesTest, TheHintRingShowsOnLightAndDarkGround) {
  auto ring = EmbeddedImages::get("FocusPoint");
  // These start values fail both limits below if the row holds no opaque pixel.
  double darkest = 255, lightest = 0;
  for (int x = 0; x < ring->width() / 2; ++x) {  // along the middle row, edge to centre
    uint32_t p = ring->getPixel32(x, ring->height() / 2);
    // Partly clear pixels are skipped, as their look depends on the ground beneath them.
    if ((p >> 24) < 255) continue;
    darkest = std::min(darkest, luminance(p));
    lightest = std::max(lightest, luminance(p));
  }
  EXPECT_LT(darkest, 50);
  EXPECT_GT(lightest, 180);
  EXPECT_EQ(ring->getPixel32(ring->width() / 2, ring->height() / 2) >> 24, 0u) << "the middle is clear";
}

TEST_F(EmbeddedImagesTest, UnknownNameIsAMagentaPlaceholderLoggedOnce) {
  auto pixels = EmbeddedImages::get("NoSuchPictureForThisTest");
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->width(), 64);
  EXPECT_EQ(pixels->height(), 64);
  EXPECT_EQ(pixels->getPixel32(4, 4), 0xFFFF00FFu);
  EXPECT_TRUE(rt::Log::contains("no embedded image named NoSuchPictureForThisTest"));
  // Emptied so that the second request for the same name can be seen to add nothing.
  rt::Log::clearCaptured();
  EmbeddedImages::get("NoSuchPictureForThisTest");
  EXPECT_TRUE(rt::Log::captured().empty());
  EXPECT_FALSE(EmbeddedImages::has("NoSuchPictureForThisTest"));
  EXPECT_TRUE(EmbeddedImages::has("Level15"));
}

}  // namespace
