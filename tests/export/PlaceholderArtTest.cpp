/*
 * Draws placeholder art for a catalog of documents and checks it in two ways. Some tests have
 * writeAll write zip packages to a temporary folder and look at the files there; others take the
 * picture list from PlaceholderArt::pictures and inspect it, or the picture that draw makes of one
 * entry. The fixture fills the shared catalog before each of its tests, and a test may add
 * packages or painters to it. Expected fills are computed with colorForName, so no colour is
 * written down here. The symbol test at the end uses ArtPen alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "export/ArtPen.h"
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
    // Installed after the base set-up, so nothing the base does there can replace this codec.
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
  // RoomTest1Main gives 4 pictures, RoomTest1Chest 9 and RoomTest1Well 3, which makes 16. Dummies,
  // hit areas, the caption and the well's ring add none, and redSaddle names the asset of
  // RoomTest1Main_saddle.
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
    // Read near the top left corner, because the name is written around the middle. Setting the
    // alpha bits in the expected value makes the test ask for an opaque pixel.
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
  // A catalog of its own, so that packages()[0] can only be this package and not the fixture's
  // room.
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
    // No object of this document has a name that begins with "none". The picture above is sound,
    // so the collection is what makes the document fail.
    Sprites missing = collection("noneCollection");
  };
  catalog.add<Broken>("Rooms/Broken");
  // The catalog now holds one good and one failing package, and the result counts the failing one.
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
  // horse_area is at (100, 200) and measures 200 by 150, so this pixel is its corner, where an
  // outline would run. The next one, (150, 300), lies inside it.
  EXPECT_EQ(image->getPixel32(100, 200), ground) << "where the horse's area begins";
  EXPECT_EQ(image->getPixel32(150, 300), ground);
}
}  // namespace

namespace {
// A picture that carries meaning is drawn by its room's painter over its plain box.
TEST_F(PlaceholderArtTest, APainterDrawsInPlaceOfTheName) {
  catalog.addPainters("Rooms/RoomTest1", {{"RoomTest1Chest_lock1_s2", [](rt::BitmapData& picture) {
                                             ArtPen(picture).rect(10, 10, 20, 20, ArtPen::RED);
                                           }}});
  auto pictures = PlaceholderArt::pictures(*catalog.find("Rooms/RoomTest1"));
  auto lock = std::find_if(pictures.begin(), pictures.end(),
                           [](auto& p) { return p.assetId == "RoomTest1Chest_lock1_s2"; });
  ASSERT_NE(lock, pictures.end());
  auto image = PlaceholderArt::draw(*lock);
  EXPECT_EQ(image->getPixel32(15, 15), ArtPen::RED);
  const uint32_t fill = rt::PixelPainter::colorForName("RoomTest1Chest_lock1_s2");
  // The picture is 119 by 116, so (60, 58) is its middle, clear of the painter's rectangle. The
  // plain fill there shows that the painter took the place of the name.
  EXPECT_EQ(image->getPixel32(60, 58), fill) << "no name in the middle";
}

// Dials and clues tell their symbols apart by shape alone.
TEST(ArtPenTest, EverySymbolCoversPixelsOfItsOwn) {
  using S = ArtPen::Symbol;
  // Listed by hand: a symbol added to ArtPen is compared only once it is added here too.
  const std::vector<S> all{S::Circle, S::Triangle, S::Square, S::Diamond, S::Star,
                           S::Cross,  S::Plus,     S::Heart,  S::Moon,    S::Hexagon};
  std::vector<std::vector<uint8_t>> shapes;
  for (auto symbol : all) {
    rt::BitmapData picture(40, 40, 0xFFFFFFFF);
    ArtPen(picture).symbol(symbol, 20, 20, 36, ArtPen::INK);
    shapes.emplace_back(picture.data(), picture.data() + picture.byteSize());
  }
  // Place, size and ink are the same for each symbol, so buffers can differ by shape alone. Ten
  // symbols give 45 pairs.
  for (size_t a = 0; a < shapes.size(); ++a)
    for (size_t b = a + 1; b < shapes.size(); ++b) EXPECT_NE(shapes[a], shapes[b]) << a << " and " << b;
}
}  // namespace
