/*
 * Checks that a masked bitmap takes its alpha from the mask's red channel and its other channels
 * from the colour bitmap. The size comes from the colour when there is one and from the mask when
 * there is none. The tests compare whole 0xAARRGGBB values, so a change to red, green or blue
 * fails them as well as a wrong alpha.
 */
#include <gtest/gtest.h>

#include "util/packageFormats/MaskedBitmapData.h"

namespace {

using qg::MaskedBitmapData;

TEST(MaskedBitmapData, AlphaComesFromTheMasksRedOverTheOverlapOnly) {
  rt::BitmapData colour(4, 3, 0x80102030);
  rt::BitmapData mask(2, 2, 0xFF000000);
  mask.setPixel32(0, 0, 0xFF400000);
  mask.setPixel32(1, 1, 0x00C01234);  // only red counts, not the mask's own alpha
  MaskedBitmapData masked(&colour, mask);

  ASSERT_EQ(masked.width(), 4);
  ASSERT_EQ(masked.height(), 3);
  // The mask's red 0x40 replaces the colour's alpha 0x80, and 102030 stays.
  EXPECT_EQ(masked.getPixel32(0, 0), 0x40102030u);
  EXPECT_EQ(masked.getPixel32(1, 0), 0x00102030u);
  EXPECT_EQ(masked.getPixel32(1, 1), 0xC0102030u);
  EXPECT_EQ(masked.getPixel32(3, 2), 0x80102030u) << "outside the mask the colour's alpha stays";
}

TEST(MaskedBitmapData, MaskLargerThanTheColourIsCutToTheColour) {
  rt::BitmapData colour(2, 2, 0xFF00FF00);
  rt::BitmapData mask(5, 7, 0xFF7F0000);
  MaskedBitmapData masked(&colour, mask);
  EXPECT_EQ(masked.width(), 2);
  EXPECT_EQ(masked.height(), 2);
  EXPECT_EQ(masked.getPixel32(1, 1), 0x7F00FF00u);
}

TEST(MaskedBitmapData, WithoutColourItIsWhiteShapedByTheMask) {
  rt::BitmapData mask(3, 2, 0xFF000000);
  mask.setPixel32(2, 1, 0xFFFF0000);
  MaskedBitmapData masked(nullptr, mask);
  EXPECT_EQ(masked.width(), 3);
  EXPECT_EQ(masked.height(), 2);
  // Red 0 in the mask gives alpha 0, with the white still underneath.
  EXPECT_EQ(masked.getPixel32(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(masked.getPixel32(2, 1), 0xFFFFFFFFu);
}

TEST(MaskedBitmapData, EmptyMaskLeavesTheColour) {
  rt::BitmapData colour(2, 1, 0x11223344);
  MaskedBitmapData masked(&colour, rt::BitmapData());
  EXPECT_EQ(masked.getPixel32(1, 0), 0x11223344u);
}

}  // namespace
