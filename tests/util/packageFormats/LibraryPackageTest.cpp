/*
 * Writes zip libraries with LibraryPackageWriter, loads them through LibraryPackage and checks
 * what createBitmap finds by id. Completion or an error arrives on a turn after load, so a test
 * subscribes with listen, loads, then calls advance(0). Solid pictures go through TestImageCodec,
 * while the last three tests install SdlImageCodec to follow real art from header to decoded
 * pixels. The platform, the pixel cap, the load messages and the shared library map are static, so
 * what one test changes must be put back before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "core/Configuration.h"
#include "core/Platform.h"
#include "runtime/BitmapData.h"
#include "runtime/Files.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Sprite.h"
#include "runtime/core/JpegFixture.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "util/packageFormats/LibraryPackage.h"
#include "util/packageFormats/LibraryPackageWriter.h"
#include "util/packageFormats/PackageTest.h"

namespace {

using qg::LibraryPackage;
using qg::LibraryPackageWriter;

// Runs on the TEST platform, where a package reads its own file; the sharing under APP_STORE is
// switched on by the one test that needs it. The shared map is emptied before and after, because a
// library left there would be served to a later test using the same path.
class LibraryPackageTest : public PackageTest {
 protected:
  void SetUp() override {
    PackageTest::SetUp();
    qg::Platform::resetForTests();
    qg::Platform::swapPlatform(qg::Platform::TEST);
    LibraryPackage::libraryRepositoryIOS.clear();
  }
  void TearDown() override {
    LibraryPackage::libraryRepositoryIOS.clear();
    qg::Platform::resetForTests();
    qg::Configuration::debugShowLoadMessages = true;
    PackageTest::TearDown();
  }

  // Writes into the test's folder. Calls that leave out the name go to the same Room1.zip, so the
  // later one replaces the earlier; WriterReplacesTheFileAndWritesEmptyLibraries relies on this.
  std::string writeLibrary(const std::vector<LibraryPackageWriter::Entry>& entries,
                           const std::string& name = "Room1.zip") {
    std::string file = folder.file(name);
    EXPECT_TRUE(LibraryPackageWriter::write(file, entries));
    return file;
  }
  // The sizes tell the entries apart: for Room1House_both, width 1 means the png was chosen and
  // width 2 the jpg. Room1House_broken holds two bytes that are no image, so that one bad entry
  // sits among good ones in the tests using this library.
  std::string writeStandardLibrary() {
    return writeLibrary({{"Room1House_background.png", TestImageCodec::solid(8, 4, 0xFF0000FF)},
                         {"Room1House_both.png", TestImageCodec::solid(1, 1, 0xFF00FF00)},
                         {"Room1House_both.jpg", TestImageCodec::solid(2, 2, 0xFFFF0000)},
                         {"pictures/Room1House_window.jpg", TestImageCodec::solid(3, 5, 0xFF123456)},
                         {"Room1House_broken.png", {'?', '?'}}});
  }

  // Loads and lets one turn pass, so the package comes back with its report already delivered. The
  // check for exactly one complete runs in each test that calls this, even where the result is
  // thrown away.
  std::shared_ptr<LibraryPackage> loaded(const std::string& file) {
    auto package = std::make_shared<LibraryPackage>();
    auto reports = listen(*package);
    package->load(file);
    runtime().advance(0);
    EXPECT_EQ(reports->complete, 1);
    return package;
  }
};

TEST_F(LibraryPackageTest, FindsPicturesByIdPngBeforeJpg) {
  auto package = loaded(writeStandardLibrary());
  auto background = package->createBitmap("Room1House_background")->bitmapData();
  ASSERT_TRUE(background);
  EXPECT_EQ(background->width(), 8);
  EXPECT_EQ(background->getPixel32(7, 3), 0xFF0000FFu);
  EXPECT_EQ(package->createBitmap("Room1House_both")->bitmapData()->width(), 1) << "png wins";
  EXPECT_EQ(package->createBitmap("Room1House_window")->bitmapData()->height(), 5) << "jpg only, in a folder";
  EXPECT_EQ(package->createBitmap("Room1House_background")->bitmapData(), background)
      << "the pictures of one asset share its pixels";
}

TEST_F(LibraryPackageTest, MissingOrUndecodableIdGivesAnEmptyPicture) {
  auto package = loaded(writeStandardLibrary());
  rt::Log::clearCaptured();
  auto missing = package->createBitmap("Room1House_nothing");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->bitmapData());
  EXPECT_TRUE(rt::Log::contains("has no image for the asset Room1House_nothing"))
      << "a missing picture can leave a room unfinishable";
  EXPECT_FALSE(package->createBitmap("Room1House_broken")->bitmapData());
}

TEST_F(LibraryPackageTest, EntriesAreFoundWhateverTheCaseOfTheirExtension) {
  auto package = loaded(writeLibrary({{"Room1Well_bucket.PNG", TestImageCodec::solid(1, 1, 0xFF010101)},
                                      {"Room1Well_rope.Jpg", TestImageCodec::solid(2, 1, 0xFF020202)},
                                      {"Room1Well_stone.jpeg", TestImageCodec::solid(3, 1, 0xFF030303)},
                                      {"art/Room1Well_lid.JPEG", TestImageCodec::solid(4, 1, 0xFF040404)},
                                      {"Room1Well_both.PNG", TestImageCodec::solid(5, 1, 0xFF050505)},
                                      {"Room1Well_both.jpeg", TestImageCodec::solid(6, 1, 0xFF060606)}}));
  // The widths run from 1 to 6, one per entry, so a width names the entry that was found: 5 for
  // Room1Well_both is the PNG, 6 would be the jpeg.
  const std::pair<const char*, int> cases[] = {{"Room1Well_bucket", 1},
                                               {"Room1Well_rope", 2},
                                               {"Room1Well_stone", 3},
                                               {"Room1Well_lid", 4},
                                               {"Room1Well_both", 5}};
  for (const auto& [id, width] : cases) {
    auto data = package->createBitmap(id)->bitmapData();
    ASSERT_TRUE(data) << id;
    EXPECT_EQ(data->width(), width) << id;
  }
  EXPECT_FALSE(package->createBitmap("room1well_bucket")->bitmapData()) << "the id itself keeps its case";
}

TEST_F(LibraryPackageTest, ArchiverLitterIsSkippedQuietly) {
  // The four bytes 0, 5, 22, 7 are no picture, so trying them would log a line. The rope under
  // __MACOSX does decode and has a plain name, which leaves its folder as the reason for skipping
  // it; the stone lies outside that folder and has just the ._ prefix.
  auto file = writeLibrary({{"Room1Well_bucket.png", TestImageCodec::solid(1, 1, 0xFF010101)},
                            {"__MACOSX/._Room1Well_bucket.png", {0, 5, 22, 7}},
                            {"__MACOSX/art/Room1Well_rope.png", TestImageCodec::solid(2, 1, 0xFF020202)},
                            {"art/._Room1Well_stone.png", {0, 5, 22, 7}}});
  rt::Log::clearCaptured();
  auto package = loaded(file);
  EXPECT_FALSE(rt::Log::contains("does not decode"));
  EXPECT_TRUE(package->createBitmap("Room1Well_bucket")->bitmapData());
  EXPECT_FALSE(package->createBitmap("Room1Well_rope")->bitmapData());
}

TEST_F(LibraryPackageTest, PicturesOverThePixelCapAreRefusedWithALine) {
  const int cap = qg::Configuration::maxImagePixels;
  // The cap counts pixels and is inclusive: 2 x 4 = 8 passes, 3 x 3 = 9 is refused.
  qg::Configuration::maxImagePixels = 8;
  auto package = loaded(writeLibrary({{"Room1Well_small.png", TestImageCodec::solid(2, 4, 0xFF010101)},
                                      {"Room1Well_large.png", TestImageCodec::solid(3, 3, 0xFF010101)}}));
  // Put back straight after loading, since the cap outlives the test. The refusal checked below
  // was decided while it was 8.
  qg::Configuration::maxImagePixels = cap;
  EXPECT_TRUE(package->createBitmap("Room1Well_small")->bitmapData());
  EXPECT_FALSE(package->createBitmap("Room1Well_large")->bitmapData());
  EXPECT_TRUE(rt::Log::contains("the image Room1Well_large.png does not decode"));
}

TEST_F(LibraryPackageTest, CompleteComesAfterLoadReturnsWithTheLoadLine) {
  auto file = writeStandardLibrary();
  auto package = std::make_shared<LibraryPackage>();
  auto reports = listen(*package);
  package->load(file);
  EXPECT_EQ(reports->complete, 0);
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 1);
  EXPECT_TRUE(rt::Log::contains("Loaded " + file));

  qg::Configuration::debugShowLoadMessages = false;
  rt::Log::clearCaptured();
  loaded(file);
  EXPECT_FALSE(rt::Log::contains("Loaded"));
}

TEST_F(LibraryPackageTest, UnreadableFileIsReportedNotLeftHanging) {
  auto garbage = folder.file("garbage.zip");
  ASSERT_TRUE(rt::Files::writeBytes(garbage, {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'}));
  // One path has no file, the other a file that is not a zip; both must end in a single error, or
  // whoever waits for the library would wait for ever.
  for (const auto& file : {folder.file("missing.zip"), garbage}) {
    SCOPED_TRACE(file);
    auto package = std::make_shared<LibraryPackage>();
    auto reports = listen(*package);
    package->load(file);
    EXPECT_EQ(reports->errors, 0) << "never inside load";
    runtime().advance(0);
    EXPECT_EQ(reports->complete, 0);
    EXPECT_EQ(reports->errors, 1);
    EXPECT_NE(reports->errorText.find(file), std::string::npos);
    EXPECT_TRUE(rt::Log::contains("can't read the library " + file));
    EXPECT_FALSE(package->createBitmap("Room1House_background")->bitmapData());
  }
}

TEST_F(LibraryPackageTest, DisposeCancelsThePendingReportAndForgetsTheLibrary) {
  auto package = std::make_shared<LibraryPackage>();
  auto reports = listen(*package);
  package->load(writeStandardLibrary());
  package->dispose();
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 0);
  EXPECT_FALSE(package->createBitmap("Room1House_background")->bitmapData());
}

// Read aside, a library reports on a turn after the read, from the game's thread, with
// the same pictures and the same refusals as a library read at once.
TEST_F(LibraryPackageTest, ALibraryReadAsideReportsOnALaterTurnAsOneReadAtOnce) {
  // Turns the runtime until the report is in and returns how many turns it took. The reading
  // depends on another thread, so the number is not fixed; yield gives that thread room, and the
  // limit of 100000 turns ends the loop when no report comes.
  auto turnsUntil = [this](const std::function<bool()>& reported) {
    int turns = 0;
    while (!reported() && turns < 100000) {
      runtime().advance(0);
      ++turns;
      std::this_thread::yield();
    }
    return turns;
  };
  auto package = std::make_shared<LibraryPackage>();
  package->setReadAside(true);
  auto reports = listen(*package);
  package->load(writeStandardLibrary());
  EXPECT_EQ(reports->complete, 0) << "never inside load";
  EXPECT_GE(turnsUntil([&] { return reports->complete > 0; }), 1);
  EXPECT_EQ(reports->complete, 1);
  auto background = package->createBitmap("Room1House_background")->bitmapData();
  ASSERT_TRUE(background);
  EXPECT_EQ(background->getPixel32(7, 3), 0xFF0000FFu);
  EXPECT_EQ(package->createBitmap("Room1House_window")->bitmapData()->height(), 5);
  EXPECT_FALSE(package->createBitmap("Room1House_broken")->bitmapData());

  auto missing = std::make_shared<LibraryPackage>();
  missing->setReadAside(true);
  auto failed = listen(*missing);
  missing->load(folder.file("missing.zip"));
  turnsUntil([&] { return failed->errors > 0; });
  EXPECT_EQ(failed->errors, 1);
  EXPECT_EQ(failed->complete, 0);

  auto left = std::make_shared<LibraryPackage>();  // disposed while it reads: no report
  left->setReadAside(true);
  auto none = listen(*left);
  left->load(writeStandardLibrary());
  left->dispose();
  for (int i = 0; i < 5; ++i) runtime().advance(0);
  EXPECT_EQ(none->complete + none->errors, 0);
}

TEST_F(LibraryPackageTest, AppStoreSharesOneLibraryPerPath) {
  qg::Platform::swapPlatform(qg::Platform::APP_STORE);
  auto file = writeStandardLibrary();
  auto first = loaded(file);
  // The shared library must outlive the package that read it, so the first one is disposed before
  // the file goes.
  first->dispose();
  std::filesystem::remove(file);

  auto second = std::make_shared<LibraryPackage>();
  auto reports = listen(*second);
  second->load(file);  // the file is gone: only the shared map can serve it
  EXPECT_EQ(reports->complete, 0) << "never inside load";
  runtime().advance(0);
  EXPECT_EQ(reports->complete, 1);
  EXPECT_EQ(reports->errors, 0);
  EXPECT_TRUE(second->createBitmap("Room1House_background")->bitmapData());
}

TEST_F(LibraryPackageTest, OtherPlatformsReadTheFileEachTime) {
  auto file = writeStandardLibrary();
  loaded(file);
  EXPECT_TRUE(LibraryPackage::libraryRepositoryIOS.empty());
  std::filesystem::remove(file);
  auto second = std::make_shared<LibraryPackage>();
  auto reports = listen(*second);
  second->load(file);
  runtime().advance(0);
  EXPECT_EQ(reports->errors, 1);
}

TEST_F(LibraryPackageTest, WriterReplacesTheFileAndWritesEmptyLibraries) {
  auto file = writeLibrary({{"A_x.png", TestImageCodec::solid(1, 1, 0xFFFFFFFF)}});
  writeLibrary({{"A_y.png", TestImageCodec::solid(1, 1, 0xFFFFFFFF)}});
  auto package = loaded(file);
  EXPECT_FALSE(package->createBitmap("A_x")->bitmapData());
  EXPECT_TRUE(package->createBitmap("A_y")->bitmapData());
  EXPECT_FALSE(std::filesystem::exists(file + ".part"));
  // An empty library is still a readable one: loaded itself expects the complete report.
  loaded(writeLibrary({}, "empty.zip"));
}

}  // namespace

TEST_F(LibraryPackageTest, RealArtDecodesInItsTrueColoursAndATruncatedJpegIsRefused) {
  rt::Runtime::get().setImageCodec(std::make_unique<rt::sdl::SdlImageCodec>());
  std::ifstream in(std::string(QG_SOURCE_DIR) + "/tests/runtime/core/images/grey8-trns.png",
                   std::ios::binary);
  std::vector<uint8_t> greyCutOut{std::istreambuf_iterator<char>(in), {}};
  auto jpeg = JpegFixture::bars(4, {{0, 255, 255, 0}}).encode();  // red, as ink
  // The third entry is the same jpeg without its last 40 bytes, so its beginning is good and the
  // damage shows as the data runs out.
  auto file = writeLibrary({{"Room1Well_bucket.PNG", greyCutOut},
                            {"Room1Well_rope.jpeg", jpeg},
                            {"Room1Well_lid.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 40)}});
  rt::Log::clearCaptured();
  auto package = loaded(file);
  auto bucket = package->createBitmap("Room1Well_bucket")->bitmapData();
  ASSERT_TRUE(bucket);
  // The pixel matches the transparent grey, so its alpha is 0 while the colour 0x66 stays in the
  // lower bytes; the next pixel is another grey and opaque.
  EXPECT_EQ(bucket->getPixel32(1, 0), 0x00666666u) << "the transparency colour is clear";
  EXPECT_EQ(bucket->getPixel32(2, 0), 0xFFC8C8C8u);
  auto rope = package->createBitmap("Room1Well_rope")->bitmapData();
  ASSERT_TRUE(rope);
  EXPECT_NEAR(int(rope->getPixel32(4, 4) >> 16 & 0xFF), 255, 4);
  EXPECT_NEAR(int(rope->getPixel32(4, 4) & 0xFF), 0, 4);
  EXPECT_EQ(rope->getPixel32(4, 4) >> 24, 0xFFu);
  EXPECT_FALSE(package->createBitmap("Room1Well_lid")->bitmapData());
  EXPECT_TRUE(rt::Log::contains("the image Room1Well_lid.jpg does not decode"));
  EXPECT_TRUE(rt::Log::contains("Premature end"));
}

TEST_F(LibraryPackageTest, RealArtIsDecodedOnFirstUseUnderTheCapInForceAtLoad) {
  rt::Runtime::get().setImageCodec(std::make_unique<rt::sdl::SdlImageCodec>());
  std::ifstream in(std::string(QG_SOURCE_DIR) + "/tests/runtime/core/images/rgb8.png", std::ios::binary);
  std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};  // 4 x 1
  // Damage past the header, its chunk lengths whole: it shows only when decoding.
  std::vector<uint8_t> damaged = png;
  const auto idat = std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, damaged.end());
  // idat points at the four letters of the chunk type, so index 6 is the third byte of its data.
  // Header and lengths stay as they were, which lets load accept the file and leaves the damage to
  // the decoder.
  idat[6] ^= 0x5A;
  auto file = writeLibrary({{"Room1Well_bucket.png", png}, {"Room1Well_rope.png", damaged}});
  const int cap = qg::Configuration::maxImagePixels;
  // The picture has 4 pixels, so 3 refuses it from its header at load, and 4 below lets it in.
  qg::Configuration::maxImagePixels = 3;
  rt::Log::clearCaptured();
  auto refused = loaded(file);
  EXPECT_TRUE(rt::Log::contains("a picture of 4 x 1 is over the limit of 3 pixels")) << "refused at load";
  EXPECT_TRUE(rt::Log::contains("the image Room1Well_bucket.png does not decode"));
  EXPECT_FALSE(refused->createBitmap("Room1Well_bucket")->bitmapData());

  qg::Configuration::maxImagePixels = 4;
  auto package = loaded(file);
  // Lowered after package has loaded: were the cap looked up at decoding, the bucket's 4 pixels
  // would now be refused.
  qg::Configuration::maxImagePixels = 1;
  loaded(file);  // a later package's cap does not reach the first one's pictures
  auto bucket = package->createBitmap("Room1Well_bucket")->bitmapData();
  // Restored before the ASSERT, which leaves the test when it fails and would carry a cap of 1
  // into later tests.
  qg::Configuration::maxImagePixels = cap;
  ASSERT_TRUE(bucket);
  EXPECT_EQ(bucket->width(), 4);
  EXPECT_FALSE(bucket->ready()) << "nothing decoded before the pixels are read";
  // The width came from the header alone; this read is what decodes the picture and turns ready to
  // true.
  EXPECT_EQ(bucket->getPixel32(0, 0) >> 24, 0xFFu);
  EXPECT_TRUE(bucket->ready());

  rt::Log::clearCaptured();
  auto rope = package->createBitmap("Room1Well_rope")->bitmapData();
  ASSERT_TRUE(rope) << "its header is whole";
  EXPECT_EQ(rope->width(), 4);
  EXPECT_FALSE(rt::Log::contains("does not decode"));
  EXPECT_EQ(rope->getPixel32(0, 0), 0u) << "damaged pixels stay clear";
  EXPECT_TRUE(rt::Log::contains("the image Room1Well_rope.png does not decode"));
  EXPECT_TRUE(rt::Log::contains("Image: cannot decode"));
}

TEST_F(LibraryPackageTest, PicturesOnStageAreDecodedOffTheFrameThreadAndTakenInAtAnIdleTurn) {
  rt::Runtime::get().setImageCodec(std::make_unique<rt::sdl::SdlImageCodec>());
  std::ifstream in(std::string(QG_SOURCE_DIR) + "/tests/runtime/core/images/rgb8.png", std::ios::binary);
  std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
  std::vector<uint8_t> damaged = png;
  const auto idat = std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1);
  ASSERT_NE(idat, damaged.end());
  idat[6] ^= 0x5A;
  auto package = loaded(writeLibrary({{"Room1Well_bucket.png", png}, {"Room1Well_rope.png", damaged}}));
  auto stage = std::make_shared<rt::Sprite>();
  stage->addChild(package->createBitmap("Room1Well_bucket"));
  stage->addChild(package->createBitmap("Room1Well_rope"));
  // Asking again yields the same pixels as the pictures on the stage, so what the keeper does
  // there shows in these two.
  auto bucket = package->createBitmap("Room1Well_bucket")->bitmapData();
  auto rope = package->createBitmap("Room1Well_rope")->bitmapData();
  ASSERT_TRUE(bucket && rope);
  rt::Log::clearCaptured();
  auto& keeper = rt::PictureKeeper::shared();
  // An hour ahead, so idle does not stop for lack of time and its result depends on the work left.
  const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);

  // True means that work is still open: the pictures have gone to the worker and their results are
  // not in yet.
  EXPECT_TRUE(keeper.idle(*stage, later)) << "given to the worker";
  // Waits until the worker has finished, so that the false from ready below means a result not yet
  // taken in, rather than a decode still running.
  keeper.waitForWorker();
  EXPECT_FALSE(bucket->ready()) << "taken in by the game's thread only";
  EXPECT_FALSE(rt::Log::contains("does not decode")) << "the worker writes no log";
  std::vector<rt::BitmapDataPtr> made;
  // This turn takes both results in and hands each picture to the callback, the damaged one too;
  // false means nothing is left to do.
  EXPECT_FALSE(keeper.idle(
      *stage, later,
      [&](const rt::BitmapDataPtr& picture, rt::PictureWorker::Prepared&&) { made.push_back(picture); }));
  EXPECT_EQ(made, (std::vector<rt::BitmapDataPtr>{bucket, rope}));
  // ready tells that decoding has been settled, not that it went well: rope is ready with clear
  // pixels.
  EXPECT_TRUE(bucket->ready() && rope->ready());
  EXPECT_TRUE(rt::Log::contains("the image Room1Well_rope.png does not decode")) << "as when first shown";
  EXPECT_EQ(rope->getPixel32(0, 0), 0u);
  EXPECT_EQ(rope->width(), 4);
  EXPECT_FALSE(rope->redecodable()) << "not tried again";
  EXPECT_EQ(bucket->getPixel32(0, 0) >> 24, 0xFFu);
}
