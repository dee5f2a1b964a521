#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "export/PlaceholderArt.h"
#include "export/TestDocuments.h"
#include "runtime/PixelPainter.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "support/RuntimeTest.h"
#include "util/packageFormats/LibraryPackage.h"
#include "util/packageFormats/TempFolder.h"

namespace {

using namespace qg;

// Real PNG, as the tool writes it.
class PlaceholderArtTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::Runtime::get().setImageCodec(std::make_unique<rt::sdl::SdlImageCodec>());
    test::registerRoomTest1Documents(catalog);
  }
  void TearDown() override {
    RuntimeTest::TearDown();
    rt::Runtime::resetServices();
  }
  DocumentCatalog catalog;
  TempFolder data;
};

TEST_F(PlaceholderArtTest, WritesEveryPictureOfThePackageAtItsSize) {
  ASSERT_EQ(PlaceholderArt::writeAll(catalog, data.path().string()), 0);
  const std::string file = data.file("Rooms/RoomTest1.zip");
  ASSERT_TRUE(std::filesystem::exists(file));

  std::string error;
  auto library = LibraryPackage::readLibrary(file, error);
  ASSERT_TRUE(library) << error;
  EXPECT_EQ(library->images.size(), 16u) << "each asset once: the red saddle reuses the brown one";

  const std::map<std::string, std::pair<int, int>> expected{{"RoomTest1Main_background", {1036, 720}},
                                                            {"RoomTest1Main_saddle", {90, 60}},
                                                            {"RoomTest1Chest_lock1_s2", {119, 116}},
                                                            {"RoomTest1Well_rope", {200, 300}}};
  auto package = std::make_shared<LibraryPackage>();
  package->load(file);
  runtime().advance(0);
  for (const auto& [id, size] : expected) {
    SCOPED_TRACE(id);
    auto pixels = package->createBitmap(id)->bitmapData();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), size.first);
    EXPECT_EQ(pixels->height(), size.second);
    EXPECT_EQ(pixels->getPixel32(4, 4), rt::PixelPainter::colorForName(id) | 0xFF000000u)
        << "the name's fill";
  }
  EXPECT_EQ(*package->createBitmap("RoomTest1Chest_lock1_s2")->bitmapData()->data(),
            *PlaceholderArt::draw({"RoomTest1Chest_lock1_s2", 119, 116})->data());
}

TEST_F(PlaceholderArtTest, PictureWithoutSizeIsDrawnAtTheDefault) {
  struct Sizeless : Document {
    explicit Sizeless(IPackagePtr p) : Document("Sizeless", std::move(p)) {}
    SpritePtr thing = picture("thing");
  };
  DocumentCatalog own;
  own.add<Sizeless>("Rooms/Sizeless");
  auto pictures = PlaceholderArt::pictures(own.packages()[0]);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].width, PlaceholderArt::DEFAULT_SIZE);
  EXPECT_TRUE(rt::Log::contains("Sizeless_thing has no size"));
}

TEST_F(PlaceholderArtTest, ABrokenDocumentFailsItsPackageOnly) {
  struct Broken : Document {
    explicit Broken(IPackagePtr p) : Document("Broken", std::move(p)) {}
    SpritePtr a = picture("a").size(4, 4);
    Sprites missing = collection("noneCollection");
  };
  catalog.add<Broken>("Rooms/Broken");
  EXPECT_EQ(PlaceholderArt::writeAll(catalog, data.path().string()), 1);
  EXPECT_TRUE(std::filesystem::exists(data.file("Rooms/RoomTest1.zip")));
  EXPECT_FALSE(std::filesystem::exists(data.file("Rooms/Broken.zip")));
  EXPECT_TRUE(rt::Log::contains("a document of Rooms/Broken fails"));
}

}  // namespace

namespace {
// The invisible click regions come and go with play: the view outlines them, the
// background does not.
TEST_F(PlaceholderArtTest, BackgroundsCarryNoOutlines) {
  const auto* package = catalog.find("Rooms/RoomTest1");
  ASSERT_TRUE(package);
  auto pictures = PlaceholderArt::pictures(*package);
  auto background = std::find_if(pictures.begin(), pictures.end(),
                                 [](auto& p) { return p.assetId == "RoomTest1Main_background"; });
  ASSERT_NE(background, pictures.end());
  auto image = PlaceholderArt::draw(*background);
  const uint32_t ground = rt::PixelPainter::colorForName("RoomTest1Main_background");
  EXPECT_EQ(image->getPixel32(100, 200), ground) << "where the horse's area begins";
  EXPECT_EQ(image->getPixel32(150, 300), ground);
}
}  // namespace
