/*
 * Builds quads, pictures, polygons, dummies and captions through ExporterSupport's static
 * functions and inspects the display objects that come back. Each builder adds its object to a
 * parent container, applies a pivot and sets the visible, clickable and correct flags. A
 * stand-alone document sprite and a package with one known picture serve as input. Font renderers
 * are registered with ExporterSupport itself and not with a document, so they are cleared after
 * every test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "export/ExporterSupport.h"
#include "runtime/Bitmap.h"
#include "runtime/TextField.h"
#include "support/RuntimeTest.h"
#include "util/packageFormats/CorvelEscapePackage.h"
#include "util/packageFormats/IPackage.h"

namespace {

using qg::ExporterSupport;

// Hands out one known picture for every id.
class OnePicturePackage : public qg::IPackage {
 public:
  using IPackage::createBitmap;
  // Makes a new Bitmap per call over the same pixel object, so a test can tell by pointer whether
  // the pixels were passed on or copied.
  rt::BitmapPtr createBitmap(const std::string& assetId) override {
    asked.push_back(assetId);
    return std::make_shared<rt::Bitmap>(pixels);
  }
  void dispose() override {}
  void load(const std::string&) override {}
  rt::BitmapDataPtr pixels = std::make_shared<rt::BitmapData>(30, 40);
  std::vector<std::string> asked;
};

class ExporterSupportTest : public RuntimeTest {
 protected:
  // A registered renderer outlives the test body, and one below holds a reference to a local
  // counter. Clearing the fonts keeps it from being called by a later test.
  void TearDown() override {
    ExporterSupport::clearFonts();
    RuntimeTest::TearDown();
  }
  std::shared_ptr<rt::Sprite> document = std::make_shared<rt::Sprite>();
  std::shared_ptr<OnePicturePackage> package = std::make_shared<OnePicturePackage>();
};

TEST_F(ExporterSupportTest, PivotsOfQuadAndPicture) {
  // For a quad the given position is the pivot point. The object stays at 100, 100 and its
  // rectangle is drawn from -10, -20, which puts the corner at 90, 80.
  auto quad = ExporterSupport::addQuad("Doc", 0, *document, "q", 100, 100, 50, 60, 10, 20, true, true, false);
  EXPECT_DOUBLE_EQ(quad->x(), 100);
  EXPECT_DOUBLE_EQ(quad->y(), 100);
  auto corner = quad->localToGlobal({quad->graphics().bounds().x, quad->graphics().bounds().y});
  EXPECT_DOUBLE_EQ(corner.x, 90);
  EXPECT_DOUBLE_EQ(corner.y, 80);
  EXPECT_DOUBLE_EQ(quad->graphics().fills()[0].alpha, 0) << "invisible but hit-testable";
  EXPECT_EQ(quad->graphics().fills()[0].color, 0xFFFFFFu);

  // For a picture the given position is the top left corner instead. The object moves to 100 + 10,
  // 100 + 20, and its bitmap sits back by the pivot, so the corner lands on 100, 100 again.
  auto picture = ExporterSupport::addSpriteFromPackage("Doc", 1, package, *document, "p", "Doc_p", "normal",
                                                       100, 100, 10, 20, 1, true, false, false);
  EXPECT_DOUBLE_EQ(picture->x(), 110);
  EXPECT_DOUBLE_EQ(picture->y(), 120);
  auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(picture->getChildByName("bitmap"));
  ASSERT_TRUE(bitmap);
  auto pictureCorner = bitmap->localToGlobal({0, 0});
  EXPECT_DOUBLE_EQ(pictureCorner.x, 100);
  EXPECT_DOUBLE_EQ(pictureCorner.y, 100);
  EXPECT_TRUE(bitmap->smoothing());
  // The same pixel object as in the package, not a copy.
  EXPECT_EQ(bitmap->bitmapData(), package->pixels);
  EXPECT_EQ(picture->_itemName, "Doc_p");
}

TEST_F(ExporterSupportTest, PictureSetUp) {
  struct Case {
    bool visible, interactive, correct;
  };
  // The third case is hidden yet interactive: mouseEnabled must follow the interactive flag and
  // not visibility.
  for (auto c : {Case{true, true, false}, Case{false, false, true}, Case{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.visible << c.interactive << c.correct);
    auto o =
        ExporterSupport::addSpriteFromPackage("Room1Main", 6, package, *document, "fire2", "Room1Main_fire2",
                                              "add", 0, 0, 0, 0, 0.5, c.visible, c.interactive, c.correct);
    EXPECT_EQ(o->documentName, "Room1Main");
    EXPECT_EQ(o->index, 6);
    EXPECT_EQ(o->name(), "fire2");
    EXPECT_DOUBLE_EQ(o->startAlpha(), 0.5);
    EXPECT_DOUBLE_EQ(o->alpha(), 0.5);
    EXPECT_EQ(o->enabled(), c.visible);
    EXPECT_EQ(o->visible(), c.visible);
    EXPECT_EQ(o->blendMode(), rt::BlendMode::Add);
    EXPECT_EQ(o->mouseEnabled(), c.interactive);
    EXPECT_EQ(o->buttonMode(), c.interactive);
    EXPECT_FALSE(o->mouseChildren());
    EXPECT_EQ(o->isCorrect, c.correct);
    EXPECT_FALSE(o->isDummy);
    // The document keeps the objects of earlier rounds, so the newest one must be the last child.
    EXPECT_EQ(document->children().back(), o) << "added on top";
  }
}

TEST_F(ExporterSupportTest, PictureWithoutPackageOrEscapeIdIsEmpty) {
  // Without a package the "bitmap" child is still made, but it carries no pixels.
  auto none = ExporterSupport::addSpriteFromPackage("D", 0, nullptr, *document, "a", "D_a", "normal", 0, 0, 0,
                                                    0, 1, true, false, false);
  EXPECT_FALSE(std::static_pointer_cast<rt::Bitmap>(none->getChildByName("bitmap"))->bitmapData());
  // Escape packages are asked by number, so there is no asset name to store and _itemName stays
  // empty. Nothing has been loaded into this package, and the child must exist all the same.
  auto escape = ExporterSupport::addSpriteFromEscapePackage(
      "D", 1, std::make_shared<qg::CorvelEscapePackage>(), *document, "e", 3, "normal", 0, 0, 0, 0, 1, true,
      false, false);
  EXPECT_TRUE(escape->getChildByName("bitmap"));
  EXPECT_TRUE(escape->_itemName.empty());
}

TEST_F(ExporterSupportTest, EmbeddedPicturesWithAndWithoutMask) {
  auto colour = std::make_shared<rt::BitmapData>(4, 4, 0xFF112233);
  auto mask = std::make_shared<rt::BitmapData>(4, 4, 0xFF800000);
  // Builds a sprite from the colour and mask given and returns the pixels its bitmap ends up with.
  auto pixels = [&](const rt::BitmapDataPtr& c, const rt::BitmapDataPtr& m) {
    auto o =
        ExporterSupport::addSprite("D", 0, *document, "s", c, m, "normal", 0, 0, 0, 0, 1, true, false, false);
    EXPECT_TRUE(o->_itemName.empty());
    return std::static_pointer_cast<rt::Bitmap>(o->getChildByName("bitmap"))->bitmapData();
  };
  // The mask's red byte becomes the alpha: 0x80 from 0xFF800000 is put before 0x112233.
  EXPECT_EQ(pixels(colour, mask)->getPixel32(1, 1), 0x80112233u);
  // With no mask the colour picture is used as it is, which the pointer comparison shows.
  EXPECT_EQ(pixels(colour, nullptr), colour);
  // With no colour picture the mask is laid over white.
  EXPECT_EQ(pixels(nullptr, mask)->getPixel32(1, 1), 0x80FFFFFFu);
  EXPECT_FALSE(pixels(nullptr, nullptr));
}

TEST_F(ExporterSupportTest, PolygonTakesClicksInsideItsPointsMovedByThePivot) {
  // The pivot moves the corners to (-10, -10), (30, -10) and (-10, 30), so the long side runs
  // along x + y = 20. The point (-5, -5) lies inside. (25, 25) is within the bounding box but
  // beyond the long side, so a test against the box alone would wrongly accept it.
  auto o = ExporterSupport::addPolygon("D", 0, *document, "tri", 100, 100, {0, 0, 40, 0, 0, 40}, 10, 10, true,
                                       true, false);
  EXPECT_TRUE(o->graphics().contains({-5, -5}));
  EXPECT_FALSE(o->graphics().contains({25, 25}));
  EXPECT_DOUBLE_EQ(o->x(), 100);
}

TEST_F(ExporterSupportTest, HiddenDummyStillTakesClicksOnceShown) {
  auto dummy = ExporterSupport::addDummy("D", 3, *document, "lock1", false, 5, 6, true);
  EXPECT_TRUE(dummy->isDummy);
  EXPECT_FALSE(dummy->visible());
  EXPECT_FALSE(dummy->enabled());
  // The mouse flags are set from the start although the object is hidden, so showing it later
  // needs no further step.
  EXPECT_TRUE(dummy->mouseEnabled());
  EXPECT_TRUE(dummy->buttonMode());
  EXPECT_TRUE(dummy->mouseChildren());
  EXPECT_DOUBLE_EQ(dummy->x(), 5);
  dummy->changeEnabledState(true, false);
  EXPECT_TRUE(dummy->mouseEnabled());
  // A dummy made with the default arguments does not pass the mouse on to its children, unlike the
  // clickable one above.
  EXPECT_FALSE(ExporterSupport::addDummy("D", 4, *document, "g")->mouseChildren());
}

TEST_F(ExporterSupportTest, CaptionIsRedrawnOnlyWhenItsTextChanges) {
  int draws = 0;
  // The added "!" shows that the text went through this renderer, and the x of 3 shows whether its
  // own placement is kept when the pivot is applied.
  ExporterSupport::registerFont("button", [&draws](const std::string& text, double w, double h) {
    ++draws;
    auto node = std::make_shared<rt::TextField>();
    node->setText(text + "!");
    node->setBoxSize(w, h);
    node->setX(3);
    return node;
  });
  auto caption = ExporterSupport::addText("D", 0, *document, "title", "mBack", "button", 10, 10, 200, 40, 5,
                                          6, "normal", 1, true, false, false);
  EXPECT_EQ(draws, 1);
  // The caption sits at 10 + 5. Its drawing is moved back by the pivot, to 3 - 5 = -2 across and 0
  // - 6 = -6 down.
  EXPECT_DOUBLE_EQ(caption->x(), 15);
  auto drawing = std::dynamic_pointer_cast<rt::TextField>(caption->getChildByName("bitmap"));
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->text(), "mBack!");
  EXPECT_DOUBLE_EQ(drawing->x(), -2) << "moved by the pivot from where the renderer put it";
  EXPECT_DOUBLE_EQ(drawing->y(), -6);
  // Setting the text it already has must not call the renderer again.
  caption->setText("mBack");
  EXPECT_EQ(draws, 1);
  caption->setText("mNext");
  EXPECT_EQ(draws, 2);
  // The new drawing replaces the old one; a second child would show both texts on top of each
  // other.
  EXPECT_EQ(caption->numChildren(), 1);
}

TEST_F(ExporterSupportTest, UnknownFontDrawsTheDefaultRendererUntilOneIsRegistered) {
  // No renderer has this name yet, so the caption is drawn as a plain bordered text field of the
  // size given.
  auto caption = ExporterSupport::addText("D", 0, *document, "t", "hello", "nowhere", 0, 0, 120, 30, 0, 0,
                                          "normal", 1, true, false, false);
  auto field = std::dynamic_pointer_cast<rt::TextField>(caption->getChildByName("bitmap"));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), "hello");
  EXPECT_DOUBLE_EQ(field->boxWidth(), 120);
  EXPECT_DOUBLE_EQ(field->boxHeight(), 30);
  EXPECT_FALSE(field->selectable());
  EXPECT_TRUE(field->border());
  EXPECT_EQ(field->borderColor(), 0xFFFFFFu);
  EXPECT_EQ(field->defaultTextFormat().color, 0xDF008Bu);

  ExporterSupport::registerFont(
      "nowhere", [](const std::string&, double, double) { return std::make_shared<rt::Sprite>(); });
  // The renderer is looked up by font name at each redraw, not fixed when the caption is made. The
  // new one returns a plain Sprite, so the cast to TextField now gives null.
  caption->setText("again");
  EXPECT_FALSE(std::dynamic_pointer_cast<rt::TextField>(caption->getChildByName("bitmap")));

  auto empty = ExporterSupport::addText("D", 1, *document, "e", "", "nowhere", 0, 0, 10, 10, 0, 0, "normal",
                                        1, true, false, false);
  EXPECT_EQ(empty->numChildren(), 0);
}

TEST_F(ExporterSupportTest, DisposeOfADocumentDisposesItsDirectObjects) {
  auto pixels = std::make_shared<rt::BitmapData>(2, 2);
  package->pixels = pixels;
  auto top = ExporterSupport::addSpriteFromPackage("D", 0, package, *document, "top", "D_top", "normal", 0, 0,
                                                   0, 0, 1, true, false, false);
  auto group = ExporterSupport::addDummy("D", 1, *document, "group");
  auto inner = ExporterSupport::addSpriteFromPackage("D", 2, package, *group, "inner", "D_inner", "normal", 0,
                                                     0, 0, 0, 1, true, false, false);
  // Holds on to the inner bitmap so that it can still be examined after its container has let it
  // go.
  auto innerBitmap = std::static_pointer_cast<rt::Bitmap>(inner->getChildByName("bitmap"));
  // Reaches the document's direct children: top and group are emptied. The inner object is removed
  // along with group's children but not disposed itself, so its bitmap keeps its pixels.
  ExporterSupport::dispose(*document);
  EXPECT_EQ(document->numChildren(), 0);
  EXPECT_EQ(top->numChildren(), 0);
  EXPECT_EQ(group->numChildren(), 0);
  EXPECT_TRUE(innerBitmap->bitmapData()) << "nested objects are only let go with their container";
}

TEST_F(ExporterSupportTest, PulseAnimation) {
  double low = 1, high = 0;
  for (double t = 0; t < 10; t += 0.01) {
    // The wave runs between 0 and 0.8. At speed 2 a time shift of pi adds a full turn of 2 pi, so
    // both values agree.
    double v = ExporterSupport::pulseAnimation("sin", t, 0, 0.8, 2, 200);
    low = std::min(low, v), high = std::max(high, v);
    EXPECT_NEAR(v, ExporterSupport::pulseAnimation("sin", t + std::numbers::pi, 0, 0.8, 2, 200), 1e-9);
  }
  EXPECT_GE(low, 0);
  EXPECT_LE(high, 0.8);
  // A time step of 0.01 moves the phase by 0.02, fine enough to come close to both ends of the
  // range.
  EXPECT_LT(low, 0.01);
  EXPECT_GT(high, 0.79);
  // Sine is shifted from -1..1 to 0..1 and then stretched over 2..4: sin(1) is about 0.841, which
  // gives 0.921 and then about 3.841.
  EXPECT_NEAR(ExporterSupport::pulseAnimation("sin", 1, 2, 4, 1, 0), (std::sin(1) * 0.5 + 0.5) * 2 + 2,
              1e-12);

  // An unknown ease name yields 0 and a log message instead of an exception.
  EXPECT_EQ(ExporterSupport::pulseAnimation("cos", 1, 0, 1, 1, 0), 0);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): animation ease not found : cos"));
}

}  // namespace
