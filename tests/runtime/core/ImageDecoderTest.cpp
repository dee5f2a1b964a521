/*
 * Turns PNG and JPEG bytes into pictures and checks their pixels, their size or the reason for a
 * refusal. The PNG files are read from the source tree, while JPEG files are built in memory by
 * JpegFixture. Both go through the decode helper to the one decoder, which has to tell the formats
 * apart by their bytes; probing is checked against the same limits, and the orientation code is
 * also called directly. PNG pixels must match exactly and JPEG pixels within a tolerance, since
 * JPEG loses detail. Refusals are matched by a piece of the message, so its wording is part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/ExifOrientation.h"
#include "runtime/ImageDecoder.h"
#include "runtime/JpegDecoder.h"
#include "runtime/core/JpegFixture.h"

using namespace rt;

namespace {

// Written by images/make_images.py.
std::vector<uint8_t> fixture(const std::string& name) {
  // A file that cannot be opened reads as an empty vector, with no error here. The decoder then
  // refuses it with "no bytes", which is the message to look for when the images are not where
  // QG_SOURCE_DIR says.
  std::ifstream in(std::string(QG_SOURCE_DIR) + "/tests/runtime/core/images/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A refusal comes back as a null picture with its reason in error. The pixel cap can be lowered or
// raised by the caller to reach one limit without meeting the other.
BitmapDataPtr decode(const std::vector<uint8_t>& bytes, std::string& error,
                     uint64_t maxPixels = ImageDecoder::DEFAULT_MAX_PIXELS) {
  return ImageDecoder::decode(bytes.data(), bytes.size(), maxPixels, error);
}

// Reads the top row and nothing below it, so a caller comparing a whole picture has to check that
// the height is 1.
std::vector<uint32_t> firstRow(const BitmapData& image) {
  std::vector<uint32_t> row;
  for (int x = 0; x < image.width(); ++x) row.push_back(image.getPixel32(x, 0));
  return row;
}

// Compares blue, green, red and alpha one by one. As whole numbers, two colours one step apart in
// red would differ by 65536, so a tolerance on the full value would mean nothing.
void expectNear(uint32_t got, uint32_t want, int tolerance, const std::string& what) {
  for (int shift = 0; shift < 32; shift += 8)
    EXPECT_NEAR(int((got >> shift) & 0xFF), int((want >> shift) & 0xFF), tolerance)
        << what << std::hex << ": got " << got << ", want " << want;
}

}  // namespace

TEST(PngDecoding, EveryColourTypeAndDepthComesOutStraightRgba) {
  // The last colour is 10, 20, 30: three different channel values, so a swapped or repeated
  // channel shows.
  const std::vector<uint32_t> bars = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0A141E};
  // Low depths are stretched to the full range: of the 2-bit greys, level 1 becomes 255 / 3 =
  // 0x55, and of the 4-bit ones level 6 becomes 6 x 17 = 0x66. Alpha stays apart from colour:
  // 0x8000FF00 keeps its full green at half alpha, and a fully transparent 0x00666666 keeps its
  // grey.
  const struct {
    const char* file;
    std::vector<uint32_t> row;
  } cases[] = {
      {"grey1.png", {0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
      {"grey1-trns.png", {0xFF000000, 0x00FFFFFF, 0xFF000000, 0x00FFFFFF}},
      {"grey2.png", {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
      {"grey2-trns.png", {0xFF000000, 0x00555555, 0xFFAAAAAA, 0xFFFFFFFF}},
      {"grey4.png", {0xFF000000, 0xFF666666, 0xFFCCCCCC, 0xFFFFFFFF}},
      {"grey4-trns.png", {0xFF000000, 0x00666666, 0xFFCCCCCC, 0xFFFFFFFF}},
      {"grey8.png", {0xFF000000, 0xFF666666, 0xFFC8C8C8, 0xFFFFFFFF}},
      {"grey8-trns.png", {0xFF000000, 0x00666666, 0xFFC8C8C8, 0xFFFFFFFF}},
      {"grey16.png", {0xFF000000, 0xFF666666, 0xFFC8C8C8, 0xFFFFFFFF}},
      {"grey16-trns.png", {0xFF000000, 0x00666666, 0xFFC8C8C8, 0xFFFFFFFF}},
      {"grey-alpha8.png", {0xFF666666, 0x80C8C8C8, 0x00000000, 0x40FFFFFF}},
      {"grey-alpha16.png", {0xFF666666, 0x80C8C8C8, 0x00000000, 0x40FFFFFF}},
      {"rgb8.png", bars},
      {"rgb8-gamma.png", bars},
      {"rgb8-trns.png", {0xFFFF0000, 0x0000FF00, 0xFF0000FF, 0xFF0A141E}},
      {"rgb16.png", bars},
      {"rgb16-trns.png", {0xFFFF0000, 0x0000FF00, 0xFF0000FF, 0xFF0A141E}},
      {"rgba8.png", {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x400A141E}},
      {"rgba16.png", {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x400A141E}},
      {"palette1.png", {0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFFFF0000}},
      {"palette2.png", bars},
      {"palette4.png", bars},
      {"palette8.png", bars},
      {"palette2-trns.png", {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF0A141E}},
      {"palette4-trns.png", {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF0A141E}},
      {"palette8-trns.png", {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF0A141E}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto image = decode(fixture(c.file), error);
    // Stops the whole test, not just this row, because the lines below read through the picture.
    // The rows after a refused file are then not checked.
    ASSERT_TRUE(image) << c.file << ": " << error;
    EXPECT_EQ(image->height(), 1) << c.file;
    EXPECT_EQ(firstRow(*image), c.row) << c.file;
  }
}

TEST(PngDecoding, InterlacedPicturesAreWhole) {
  std::string error;
  auto square = decode(fixture("interlaced.png"), error);
  ASSERT_TRUE(square) << error;
  ASSERT_EQ(square->width(), 3);
  // Each place has its own colour, so a pixel put down in the wrong spot by one of the passes
  // shows. At (2, 1), for example, red is 200 and green 100, which gives 0xFFC86432.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(square->getPixel32(x, y), 0xFF000032u | uint32_t(x * 100) << 16 | uint32_t(y * 100) << 8);
  // At 2 bits several pixels share a byte, so the passes have to be spread out bit by bit. The
  // three pixels checked come from different passes: (2, 0) from the fourth, (1, 1) from the
  // seventh and (0, 2) from the fifth.
  auto grey = decode(fixture("interlaced-grey2.png"), error);
  ASSERT_TRUE(grey) << error;
  EXPECT_EQ(grey->getPixel32(2, 0), 0xFF000000u);
  EXPECT_EQ(grey->getPixel32(1, 1), 0xFF555555u);
  EXPECT_EQ(grey->getPixel32(0, 2), 0xFFFFFFFFu);
}

// Orientation 8 stands a lying row upright with its right end on top. So the result is 1 wide and
// 3 high, with blue above and red below.
TEST(PngDecoding, AnExifOrientationIsApplied) {
  std::string error;
  auto turned = decode(fixture("rgb8-exif8.png"), error);
  ASSERT_TRUE(turned) << error;
  ASSERT_EQ(turned->width(), 1);
  ASSERT_EQ(turned->height(), 3);
  EXPECT_EQ(turned->getPixel32(0, 0), 0xFF0000FFu);
  EXPECT_EQ(turned->getPixel32(0, 2), 0xFFFF0000u);
}

TEST(PngDecoding, HostileOrDamagedFilesAreRefusedWithAReason) {
  const auto whole = fixture("rgb8.png");
  // The cuts fall in different places: 20 bytes take away the 12-byte end chunk and part of the
  // one before it, 1 byte leaves the end chunk's checksum short, and keeping 8 leaves the bare
  // signature. Where the reason is just "PNG:", the exact words are left open.
  const struct {
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {fixture("huge-header.png"), "over the limit"},
      {fixture("huge-chunk.png"), "PNG: a chunk claims 2147483632 bytes where"},
      {std::vector<uint8_t>(whole.begin(), whole.end() - 20), "PNG:"},
      {std::vector<uint8_t>(whole.begin(), whole.end() - 1), "PNG: the file ends early"},
      {std::vector<uint8_t>(whole.begin(), whole.begin() + 8), "PNG:"},
      {{}, "no bytes"},
      {{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "neither PNG nor JPEG"},
      {{'B', 'M', 0, 0, 0, 0, 0, 0}, "neither PNG nor JPEG"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(decode(c.bytes, error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(PngDecoding, TheCapAndTheFileSizeBoundTheHeader) {
  std::string error;
  // The cap itself is allowed: 4 x 1 makes 4 pixels, which pass at 4 and are refused at 3.
  EXPECT_TRUE(decode(fixture("rgb8.png"), error, 4));
  EXPECT_FALSE(decode(fixture("rgb8.png"), error, 3));
  EXPECT_NE(error.find("a picture of 4 x 1 is over the limit of 3 pixels"), std::string::npos) << error;
  // Under the cap, but 60000 x 60000 cannot come from a few dozen bytes.
  EXPECT_FALSE(decode(fixture("huge-header.png"), error, uint64_t(1) << 40));
  // The raised cap is about 1.1 million million pixels and the header asks for 3600 million, so
  // this refusal has to come from weighing the size against the length of the file.
  EXPECT_NE(error.find("cannot be held in"), std::string::npos) << error;
}

TEST(ImageProbing, TheHeaderGivesTheUprightSizeUnderTheLimitsDecodingApplies) {
  const auto whole = fixture("rgb8.png");
  auto damaged = whole;  // its chunk lengths whole, its pixel data not
  // From the chunk's type, 4 bytes lead to its data and 2 more to the third data byte, which is
  // changed. The length stands before the type, so walking from chunk to chunk still works.
  damaged[std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1) -
          damaged.begin() + 6] ^= 0x5A;
  std::string damage;
  // Makes sure the changed byte does stop a full decode. Otherwise the row "damage past the
  // header" would not show that probing leaves the pixel data alone.
  EXPECT_FALSE(decode(damaged, damage));
  JpegFixture jpeg = JpegFixture::bars(3, {{255, 0, 0}, {0, 0, 255}});
  // Two bars make a stored picture of 16 x 8, and orientation 6 is a quarter turn, so the probe
  // has to report 8 x 16.
  jpeg.orientation = 6;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    uint64_t maxPixels;
    int width, height;  // 0: refused
    const char* reason;
  } cases[] = {
      {"png", whole, ImageDecoder::DEFAULT_MAX_PIXELS, 4, 1, ""},
      {"png turned by eXIf", fixture("rgb8-exif8.png"), ImageDecoder::DEFAULT_MAX_PIXELS, 1, 3, ""},
      {"jpeg turned by EXIF", jpeg.encode(), ImageDecoder::DEFAULT_MAX_PIXELS, 8, 16, ""},
      {"damage past the header", damaged, ImageDecoder::DEFAULT_MAX_PIXELS, 4, 1, ""},
      {"over the cap", whole, 3, 0, 0, "a picture of 4 x 1 is over the limit of 3 pixels"},
      {"more than its bytes hold", fixture("huge-header.png"), uint64_t(1) << 40, 0, 0, "cannot be held in"},
      {"a chunk past the end", fixture("huge-chunk.png"), ImageDecoder::DEFAULT_MAX_PIXELS, 0, 0,
       "a chunk claims"},
      {"neither", {'B', 'M', 0, 0}, ImageDecoder::DEFAULT_MAX_PIXELS, 0, 0, "neither PNG nor JPEG"},
  };
  for (const auto& c : cases) {
    std::string error;
    int width = 0, height = 0;
    const bool ok = ImageDecoder::probe(c.bytes.data(), c.bytes.size(), c.maxPixels, width, height, error);
    // A width of 0 in the row stands for a refusal, so success is expected exactly when the row
    // has a size. For refused rows the sizes are not looked at, just the reason.
    EXPECT_EQ(ok, c.width > 0) << c.what << ": " << error;
    if (!ok) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
      continue;
    }
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(height, c.height) << c.what;
  }
}

TEST(JpegDecoding, GreyColourProgressiveAndArithmeticFilesDecode) {
  JpegFixture colour = JpegFixture::bars(3, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}});
  JpegFixture grey = JpegFixture::bars(1, {{0}, {102}, {200}});
  // Both are copied from the colour file before a flag is set, so the three files hold the same
  // bars and differ in their coding alone.
  JpegFixture progressive = colour, arithmetic = colour;
  progressive.progressive = true;
  arithmetic.arithmetic = true;
  const struct {
    const char* what;
    const JpegFixture& file;
    std::vector<uint32_t> bars;
  } cases[] = {
      {"colour", colour, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0A141E}},
      {"grey", grey, {0xFF000000, 0xFF666666, 0xFFC8C8C8}},
      {"progressive", progressive, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0A141E}},
      {"arithmetic", arithmetic, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0A141E}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto image = decode(c.file.encode(), error);
    ASSERT_TRUE(image) << c.what << ": " << error;
    // Each colour is a bar 8 pixels wide, so four bars give 32. The check reads the middle of each
    // bar, at 4, 12, 20 and so on, away from the edges where neighbouring colours may bleed into
    // each other.
    ASSERT_EQ(image->width(), int(c.bars.size()) * 8) << c.what;
    for (size_t i = 0; i < c.bars.size(); ++i)
      expectNear(image->getPixel32(int(i) * 8 + 4, 4), c.bars[i], 4, c.what);
  }
}

TEST(JpegDecoding, CmykInPlainAndAdobeInvertedFormKeepsItsColours) {
  // Red, lime, blue, black and a half grey, as ink.
  const std::vector<std::vector<uint8_t>> ink = {
      {0, 255, 255, 0}, {255, 0, 255, 0}, {255, 255, 0, 0}, {0, 0, 0, 255}, {0, 0, 0, 128}};
  // 255 means full ink: no cyan with full magenta and yellow gives red. Half black, 128, leaves
  // 255 - 128 = 127, or 0x7F, in each channel.
  const std::vector<uint32_t> want = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFF7F7F7F};
  // Adobe's files store the ink upside down, 0 for full. Turning the values round and setting the
  // marker describes the same picture, so both files have to give the same colours; missing the
  // marker would give wrong ones.
  std::vector<std::vector<uint8_t>> inverted = ink;
  for (auto& colour : inverted)
    for (auto& s : colour) s = uint8_t(255 - s);
  JpegFixture plain = JpegFixture::bars(4, ink), adobe = JpegFixture::bars(4, inverted);
  adobe.adobeMarker = true;
  for (const JpegFixture* file : {&plain, &adobe}) {
    std::string error;
    auto image = decode(file->encode(), error);
    ASSERT_TRUE(image) << error;
    for (size_t i = 0; i < want.size(); ++i)
      expectNear(image->getPixel32(int(i) * 8 + 4, 4), want[i], 4, file->adobeMarker ? "adobe" : "plain");
  }
}

TEST(JpegDecoding, ATruncatedOrHostileFileIsRefused) {
  const auto whole = JpegFixture::bars(3, {{255, 0, 0}, {0, 0, 255}}).encode();
  std::string error;
  // A file cut to two thirds must be refused, not handed back as a picture with its missing part
  // filled in somehow.
  EXPECT_FALSE(
      decode(std::vector<uint8_t>(whole.begin(), whole.begin() + long(whole.size() * 2 / 3)), error));
  EXPECT_NE(error.find("JPEG: Premature end"), std::string::npos) << error;
  // The picture holds 16 x 8 = 128 pixels, so this cap is short by one.
  EXPECT_FALSE(decode(whole, error, 127));
  EXPECT_NE(error.find("a picture of 16 x 8 is over the limit of 127 pixels"), std::string::npos) << error;
  // The same file claiming 4000 x 4000: under the cap, but not from so few bytes.
  auto claiming = whole;
  // Finds the baseline frame header, FF C0. After the marker come 2 bytes of length and 1 of
  // precision, then the height at 5 and 6 and the width at 7 and 8, high byte first: 4000 is
  // written as 0x0F, 0xA0. The loop's bound keeps i + 8 inside the file.
  for (size_t i = 0; i + 8 < claiming.size(); ++i)
    if (claiming[i] == 0xFF && claiming[i + 1] == 0xC0) {
      claiming[i + 5] = 4000 >> 8, claiming[i + 6] = 4000 & 0xFF;
      claiming[i + 7] = 4000 >> 8, claiming[i + 8] = 4000 & 0xFF;
      break;
    }
  EXPECT_FALSE(decode(claiming, error));
  EXPECT_NE(error.find("cannot be held in"), std::string::npos) << error;
}

TEST(JpegDecoding, ExifOrientationTurnsThePictureUpright) {
  // Red on the left, blue on the right, as stored.
  JpegFixture file = JpegFixture::bars(3, {{255, 0, 0}, {0, 0, 255}});
  // 3 is a half turn: the size stays and the ends change places. 6 and 8 are quarter turns to
  // opposite sides, so the width becomes 8 and either red or blue ends up on top.
  const struct {
    int orientation;
    int width;
    uint32_t topLeft, bottomRight;
  } cases[] = {{1, 16, 0xFFFF0000, 0xFF0000FF},
               {3, 16, 0xFF0000FF, 0xFFFF0000},
               {6, 8, 0xFFFF0000, 0xFF0000FF},
               {8, 8, 0xFF0000FF, 0xFFFF0000}};
  for (const auto& c : cases) {
    file.orientation = c.orientation;
    std::string error;
    auto image = decode(file.encode(), error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), c.width) << c.orientation;
    // Samples one pixel in from opposite corners, which is enough to tell the four results apart
    // when taken together with the width.
    expectNear(image->getPixel32(1, 1), c.topLeft, 4, "top left");
    expectNear(image->getPixel32(image->width() - 2, image->height() - 2), c.bottomRight, 4, "bottom right");
  }
}

TEST(ExifOrientationTest, EveryOrientationMovesThePixelsAsTheCameraMeant) {
  // 3 x 2: A B C / D E F, with the picture as it should be seen for each tag.
  auto stored = std::make_shared<BitmapData>(3, 2);
  // Each pixel carries a letter in its blue byte, A to F row by row, so the result can be read
  // back as text.
  for (int i = 0; i < 6; ++i) stored->setPixel32(i % 3, i / 3, 0xFF000000u | uint32_t('A' + i));
  // The rows of the result are strung together, and from 5 on they are 2 long. Orientation 6 gives
  // DA, EB, FC: the stored left column, read from the bottom, becomes the top row.
  const struct {
    int orientation;
    const char* seen;  // rows of the result, top to bottom
  } cases[] = {{1, "ABCDEF"}, {2, "CBAFED"}, {3, "FEDCBA"}, {4, "DEFABC"},
               {5, "ADBECF"}, {6, "DAEBFC"}, {7, "FCEBDA"}, {8, "CFBEAD"}};
  for (const auto& c : cases) {
    // The same stored picture goes into each case, so the later rows hold only if apply leaves its
    // input as it was.
    auto seen = ExifOrientation::apply(stored, c.orientation);
    std::string got;
    for (int y = 0; y < seen->height(); ++y)
      for (int x = 0; x < seen->width(); ++x) got += char(seen->getPixel32(x, y) & 0xFF);
    EXPECT_EQ(got, c.seen) << c.orientation;
    // The letters alone do not fix the shape, as six in a row could be 3 x 2 or 2 x 3. From 5 on
    // the sides are swapped.
    EXPECT_EQ(seen->width(), c.orientation >= 5 ? 2 : 3);
  }
}

TEST(ExifOrientationTest, DamagedOrForeignBlocksReadAsUpright) {
  // Shows first that the block reads as 6 when whole. Without that, the answers of 1 below could
  // come from a block that was never readable.
  auto block = JpegFixture::exifBlock(6);
  EXPECT_EQ(ExifOrientation::read(block.data(), block.size()), 6);
  // The same kind of block with its numbers low byte first, as "II" announces: the tag 0x0112 is
  // stored as 0x12, 0x01 and its value is 8.
  const std::vector<uint8_t> little = {'E',  'x',  'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                       0x12, 0x01, 3,   0,   1, 0, 0,   0,   8,  0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(ExifOrientation::read(little.data(), little.size()), 8);
  // Orientations run from 1 to 8. A 9 in an otherwise sound entry counts as upright and is not
  // passed on to the caller.
  auto outOfRange = JpegFixture::exifBlock(9);
  EXPECT_EQ(ExifOrientation::read(outOfRange.data(), outOfRange.size()), 1);
  EXPECT_EQ(ExifOrientation::read(block.data(), 20), 1) << "cut inside the entry";
  auto farOffset = block;
  // After the 6 bytes of "Exif" and zeros, bytes 10 to 13 give the offset of the directory. With
  // 200 in the last of them the offset is at least 200 in either byte order, which points past the
  // block and must not be followed.
  farOffset[13] = 200;
  EXPECT_EQ(ExifOrientation::read(farOffset.data(), farOffset.size()), 1);
  // Starting one byte late spoils the "Exif" mark at the front, so the block is taken as foreign
  // although the entry inside it is whole.
  EXPECT_EQ(ExifOrientation::read(block.data() + 1, block.size() - 1), 1);
}
