/*
 * Encodes small asset packages, writes them to the test's folder and loads them through
 * CorvelEscapePackage, then looks at pictures, reports and log lines. A file whose structure does
 * not hold makes load throw PackageError at once; a blob that does not decode costs just its own
 * asset. When there are assets, the complete report waits for a later turn, so the tests subscribe
 * with listen before load and call advance(0) before counting.
 */
#include <gtest/gtest.h>

#include "runtime/Files.h"
#include "util/packageFormats/CorvelEscapePackage.h"
#include "util/packageFormats/PackageError.h"
#include "util/packageFormats/PackageTest.h"

namespace {

using qg::CorvelEscapePackage;
using Asset = CorvelEscapePackage::Asset;

class CorvelEscapePackageTest : public PackageTest {
 protected:
  std::string writeFile(const std::vector<uint8_t>& bytes) {
    std::string file = folder.file("assets.cep");
    EXPECT_TRUE(rt::Files::writeBytes(file, bytes));
    return file;
  }
  std::string writeAssets(const std::vector<Asset>& assets) {
    return writeFile(CorvelEscapePackage::encode(assets));
  }

  std::shared_ptr<CorvelEscapePackage> package = std::make_shared<CorvelEscapePackage>();
};

// Red becomes the picture's alpha: 0x99 at (1, 0), 0 in the other three pixels. The 2 x 2 mask is
// laid over a 4 x 4 picture, so (3, 3) lies outside it.
std::vector<uint8_t> maskImage() {
  rt::BitmapData mask(2, 2, 0xFF000000);
  mask.setPixel32(1, 0, 0xFF990000);
  return TestImageCodec().encodePng(mask);
}

TEST_F(CorvelEscapePackageTest, RoundTripWithAndWithoutMask) {
  auto file = writeAssets({{TestImageCodec::solid(3, 2, 0x80AABBCC), {}},
                           {TestImageCodec::solid(4, 4, 0xFF102030), maskImage()}});
  auto reports = listen(*package);
  package->load(file);
  EXPECT_EQ(reports->complete, 0) << "never inside load";
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 1);

  auto plain = package->createBitmap(0)->bitmapData();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->width(), 3);
  EXPECT_EQ(plain->getPixel32(2, 1), 0x80AABBCCu) << "the colour image unchanged";

  auto masked = package->createBitmap(1)->bitmapData();
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->getPixel32(1, 0), 0x99102030u) << "alpha is the mask's red";
  EXPECT_EQ(masked->getPixel32(0, 1), 0x00102030u);
  EXPECT_EQ(masked->getPixel32(3, 3), 0xFF102030u) << "outside the mask the colour's alpha stays";

  EXPECT_EQ(package->createBitmap(1)->bitmapData(), masked) << "pictures share the package's pixels";
  EXPECT_FALSE(package->createBitmap(2)->bitmapData());
  EXPECT_FALSE(package->createBitmap(-1)->bitmapData());
  EXPECT_FALSE(package->createBitmap("0")->bitmapData()) << "escape packages take numbers";
}

TEST_F(CorvelEscapePackageTest, FilesItCannotReadAreRefusedBeforeDecoding) {
  auto good = CorvelEscapePackage::encode({{TestImageCodec::solid(1, 1, 0xFFFFFFFF), {}}});
  auto badMagic = good;
  badMagic[3] = '1';
  auto truncatedTable = good;
  // The count fills bytes 4 to 7 with the highest byte first, so byte 7 turns 1 into 3.
  truncatedTable[7] = 3;  // three assets, a table for one
  auto truncatedBlob = good;
  truncatedBlob.pop_back();
  // Two empty assets give a table of 16 bytes, from 8 to 24: a picture size and a mask size of
  // four bytes for each.
  auto oversized = CorvelEscapePackage::encode({{}, {}});
  for (size_t at = 8; at < 24; ++at) oversized[at] = 0xFF;  // 4 x 4 GiB: wraps in 32 bits
  // A header alone, claiming 4294967295 assets: the count has to be held against the file's length
  // before memory is reserved for it.
  auto hugeCount = std::vector<uint8_t>{'C', 'E', 'P', '0', 0xFF, 0xFF, 0xFF, 0xFF};
  // A table of empty assets, padded to a byte short of one per asset.
  auto emptyAssets = CorvelEscapePackage::encode(std::vector<Asset>(1000));
  // The table fits and its sizes add up to nothing, so it is the bound of one byte per asset after
  // the table that refuses this file.
  emptyAssets.resize(emptyAssets.size() + 999);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  for (const auto& c : std::vector<Case>{{"bad magic", badMagic},
                                         {"table past the end", truncatedTable},
                                         {"blob past the end", truncatedBlob},
                                         {"sizes past the end", oversized},
                                         {"huge count", hugeCount},
                                         {"more assets than bytes", emptyAssets},
                                         {"too short", {'C', 'E', 'P'}}}) {
    SCOPED_TRACE(c.what);
    auto file = writeFile(c.bytes);
    auto p = std::make_shared<CorvelEscapePackage>();
    auto reports = listen(*p);
    try {
      p->load(file);
      ADD_FAILURE() << "load accepted it";
    } catch (const qg::PackageError& error) {
      EXPECT_STREQ(error.what(), "Can't read this file");
    }
    // A turn passes after the throw to show that no complete report was left waiting.
    runtime().advance(0);
    EXPECT_EQ(reports->complete, 0);
    EXPECT_FALSE(p->createBitmap(0)->bitmapData());
  }
  EXPECT_THROW(package->load(folder.file("missing.cep")), qg::PackageError);
}

TEST_F(CorvelEscapePackageTest, UndecodableBlobLeavesItsAssetEmptyAndStillCompletes) {
  // Asset 0 has a bad picture, asset 1 a good picture with a bad mask, asset 2 is whole; complete
  // must still come, since the first two are settled by failing.
  auto file = writeAssets({{{'x', 'y'}, {}},
                           {TestImageCodec::solid(1, 1, 0xFF000000), {'n', 'o'}},
                           {TestImageCodec::solid(2, 2, 0xFF000000), {}}});
  auto reports = listen(*package);
  package->load(file);
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 1);
  EXPECT_FALSE(package->createBitmap(0)->bitmapData());
  EXPECT_FALSE(package->createBitmap(1)->bitmapData()) << "a mask that does not decode spoils the asset";
  EXPECT_TRUE(package->createBitmap(2)->bitmapData());
  EXPECT_TRUE(rt::Log::contains("asset 0 does not decode"));
  EXPECT_TRUE(rt::Log::contains("asset 1 does not decode"));
}

TEST_F(CorvelEscapePackageTest, AnAssetWithoutPictureStaysEmptyWithoutReachingTheDecoder) {
  // No bytes at all is told apart from bad bytes: the log says that the asset has no picture.
  auto file = writeAssets({{{}, {}}, {TestImageCodec::solid(1, 1, 0xFF000000), {}}});
  auto reports = listen(*package);
  package->load(file);
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 1);
  EXPECT_FALSE(package->createBitmap(0)->bitmapData());
  EXPECT_TRUE(package->createBitmap(1)->bitmapData());
  EXPECT_TRUE(rt::Log::contains("asset 0 has no picture"));
}

TEST_F(CorvelEscapePackageTest, EmptyPackageCompletesAndTrailingBytesAreIgnored) {
  auto bytes = CorvelEscapePackage::encode({});
  bytes.push_back(42);
  auto reports = listen(*package);
  package->load(writeFile(bytes));
  EXPECT_EQ(reports->complete, 1) << "no asset: complete as soon as the table is read";
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 1);
}

TEST_F(CorvelEscapePackageTest, DisposeCancelsCompleteAndReleasesPictures) {
  auto reports = listen(*package);
  package->load(writeAssets({{TestImageCodec::solid(2, 2, 0xFF000000), {}}}));
  auto held = package->createBitmap(0)->bitmapData();
  package->dispose();
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 0);
  EXPECT_FALSE(package->createBitmap(0)->bitmapData());
  // A count of 1 means that held is the last owner. It would be 0 for an empty picture, so this
  // also shows that there was one before complete was reported.
  EXPECT_EQ(held.use_count(), 1) << "the package let go of its pixels";
}

}  // namespace
