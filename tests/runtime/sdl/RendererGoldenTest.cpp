/*
 * Builds small scenes in memory, draws them in software and compares chosen pixels with colours
 * worked out by hand. The simpler tests put nodes on the fixture's stage and read through its
 * cached shot, so the scene must be finished before the first read or the shot dropped after a
 * change. Tests of caching instead drive a display renderer over their own canvas, frame by frame,
 * and check its counters beside the pixels. Where a shortcut must not alter the picture, its frame
 * is compared with an earlier one or with that of a second renderer that does not take it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "HeadlessSdlTest.h"
#include "runtime/Bitmap.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/sdl/DisplayRenderer.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "runtime/sdl/SoftwareCanvas.h"

using namespace rt;

namespace {
// A picture whose left half is one colour and right half another, so mirroring and
// rotation show.
BitmapDataPtr halves(int w, int h, uint32_t left, uint32_t right) {
  // With an odd width the right part gets the spare column, as w / 2 rounds down: a width of 5
  // gives 2 columns left and 3 right.
  auto d = std::make_shared<BitmapData>(w, h);
  d->fillRect(0, 0, w / 2, h, left);
  d->fillRect(w / 2, 0, w - w / 2, h, right);
  return d;
}

// Takes a shared buffer, so a caller that keeps its own pointer can repaint the pixels later, and
// one buffer can serve several pictures.
BitmapPtr picture(BitmapDataPtr data, double x, double y) {
  auto b = DisplayObject::create<Bitmap>(std::move(data));
  b->setX(x);
  b->setY(y);
  return b;
}

// The place is set on the node and the rectangle drawn from its local origin, so scaling, turning
// or scrolling acts about the top left corner. The colour carries no alpha byte; the opacity is
// the separate argument.
SpriteNodePtr rect(double x, double y, double w, double h, uint32_t color, double alpha = 1) {
  auto s = DisplayObject::create<Sprite>();
  s->setX(x);
  s->setY(y);
  s->graphics().beginFill(color, alpha);
  s->graphics().drawRect(0, 0, w, h);
  return s;
}

// Channel-wise comparison with a tolerance for rounding in the blitters.
::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 3) {
  // Goes through all four bytes, alpha included, and fails at the first one out of range, but
  // prints the whole pixels. The bytes become signed ints because a difference of unsigned values
  // would wrap instead of going below zero.
  for (int shift = 0; shift < 32; shift += 8) {
    int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "got %08X, expected %08X", actual, expected);
      return ::testing::AssertionFailure() << buf;
    }
  }
  return ::testing::AssertionSuccess();
}

// Pixels are 0xAARRGGBB. BG is the stage's black as it reads back, opaque, so a pixel that nothing
// covers compares equal to it.
constexpr uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00, BG = 0xFF000000;
}  // namespace

class RendererGolden : public HeadlessSdlTest {
 protected:
  // gtest makes a new fixture object for each test, so the stage starts empty and no shot is
  // carried over from another test.
  void SetUp() override {
    HeadlessSdlTest::SetUp();
    _stage = std::make_shared<Stage>(160, 120);
    _stage->setColor(0x000000);
  }
  // Draws the stage on the first call and answers later calls from that shot. A change to the
  // scene after a read stays unseen until _shot is set to null, as the caret and zoom tests do.
  uint32_t at(int x, int y) {
    if (!_shot) _shot = sdl::SdlRasterizer::drawStage(*_stage);
    return _shot->getPixel32(x, y);
  }
  StagePtr _stage;
  BitmapDataPtr _shot;
};

TEST_F(RendererGolden, PicturesKeepTheirPlaceMirrorAndRotation) {
  _stage->addChild(picture(halves(20, 10, RED, BLUE), 10, 10));
  // Mirrored about its origin, local x lands at 60 - x: the pixel at 42 is local 18, in the blue
  // half, and 57 is local 3, in the red.
  auto mirrored = picture(halves(20, 10, RED, BLUE), 60, 10);
  mirrored->setScaleX(-1);  // occupies 40..60, blue on the left
  _stage->addChild(mirrored);
  auto turned = picture(halves(20, 10, RED, BLUE), 100, 10);
  turned->setRotation(90);  // about its origin: x 90..100, red above blue
  _stage->addChild(turned);
  // The mirror decides the side here: a turn alone would cover x 120..130, so the background
  // expected at (125, 50) fails if the negative scale is lost. The picture runs down from y 40 to
  // 60, red first.
  auto both = picture(halves(20, 10, RED, BLUE), 130, 40);
  both->setRotation(90);
  both->setScaleY(-1);  // mirrored then turned: x 130..140
  _stage->addChild(both);

  EXPECT_TRUE(near(at(12, 12), RED));
  EXPECT_TRUE(near(at(27, 12), BLUE));
  EXPECT_TRUE(near(at(42, 12), BLUE));
  EXPECT_TRUE(near(at(57, 12), RED));
  EXPECT_TRUE(near(at(95, 13), RED));
  EXPECT_TRUE(near(at(95, 27), BLUE));
  EXPECT_TRUE(near(at(85, 20), BG));
  EXPECT_TRUE(near(at(135, 43), RED));
  EXPECT_TRUE(near(at(135, 57), BLUE));
  EXPECT_TRUE(near(at(125, 50), BG));
}

TEST_F(RendererGolden, AlphaMultipliesDownTheTree) {
  auto outer = DisplayObject::create<Sprite>();
  outer->setAlpha(0.5);
  auto inner = picture(std::make_shared<BitmapData>(10, 10, 0xFFFFFFFF), 10, 10);
  inner->setAlpha(0.5);
  outer->addChild(inner);
  _stage->addChild(outer);
  _stage->addChild(rect(40, 10, 10, 10, 0xFFFFFF, 0.5));
  EXPECT_TRUE(near(at(15, 15), 0xFF404040, 4));
  EXPECT_TRUE(near(at(45, 15), 0xFF808080, 4));
}

TEST_F(RendererGolden, AddAndMultiplyBlendWithWhatLiesBelow) {
  // A mid grey ground lets both modes show: adding 0x20 gives 0x80 + 0x20 = 0xA0, while
  // multiplying by full red keeps 0x80 in red and clears the other two channels.
  _stage->addChild(rect(0, 0, 160, 60, 0x808080));
  auto add = picture(std::make_shared<BitmapData>(10, 10, 0xFF202020), 10, 10);
  add->setBlendMode(BlendMode::Add);
  _stage->addChild(add);
  auto mul = picture(halves(20, 10, 0xFFFF0000, 0x00FFFFFF), 40, 10);  // right half fully transparent
  mul->setBlendMode(BlendMode::Multiply);
  _stage->addChild(mul);
  // With alpha a, multiply scales the ground by colour * a + (1 - a). Black at about a half gives
  // 0x80 * 0.5 = 0x40, and white gives 0.5 + 0.5 = 1, no change. The shape further down repeats
  // the black case with a vector fill instead of a bitmap.
  auto halfBlack = picture(std::make_shared<BitmapData>(10, 10, 0x80000000), 70, 10);
  halfBlack->setBlendMode(BlendMode::Multiply);
  _stage->addChild(halfBlack);
  auto fadedWhite = picture(std::make_shared<BitmapData>(10, 10, 0xFFFFFFFF), 90, 10);
  fadedWhite->setBlendMode(BlendMode::Multiply);
  fadedWhite->setAlpha(0.5);
  _stage->addChild(fadedWhite);
  auto shape = rect(110, 10, 10, 10, 0x000000, 0.5);
  shape->setBlendMode(BlendMode::Multiply);
  _stage->addChild(shape);

  EXPECT_TRUE(near(at(15, 15), 0xFFA0A0A0));
  EXPECT_TRUE(near(at(45, 15), 0xFF800000));
  EXPECT_TRUE(near(at(55, 15), 0xFF808080));  // transparent source leaves the ground alone
  EXPECT_TRUE(near(at(75, 15), 0xFF404040, 4));
  EXPECT_TRUE(near(at(95, 15), 0xFF808080, 4));  // white multiplies to no change at any alpha
  EXPECT_TRUE(near(at(115, 15), 0xFF404040, 4));
}

TEST_F(RendererGolden, ScrollRectClipsAndShiftsItsContent) {
  auto box = DisplayObject::create<Sprite>();
  box->setX(10);
  box->setY(60);
  box->addChild(rect(0, 0, 30, 30, 0x00FF00));
  box->addChild(rect(5, 5, 2, 2, 0xFF0000));
  // Local (5, 5) moves to the box's own place, so the window shows at x 10..20, y 60..70. The
  // small red square lands in its corner at 10..12, and the green, which would reach x 35 and y 85
  // unclipped, must stop at the window.
  box->setScrollRect(Rectangle{5, 5, 10, 10});
  _stage->addChild(box);
  EXPECT_TRUE(near(at(10, 60), RED));
  EXPECT_TRUE(near(at(15, 65), GREEN));
  EXPECT_TRUE(near(at(19, 69), GREEN));
  EXPECT_TRUE(near(at(21, 65), BG));
  EXPECT_TRUE(near(at(15, 71), BG));
}

TEST_F(RendererGolden, ColourTransformsShapesAndTextDraw) {
  auto tinted = picture(std::make_shared<BitmapData>(10, 10, 0xFF000000), 10, 90);
  ColorTransform ct;
  // Offsets are added after the multipliers, so even a black picture turns red: 0 + 255. The
  // second picture goes the other way, from white down to green by zeroing two multipliers.
  ct.redOffset = 255;
  tinted->setColorTransform(ct);
  _stage->addChild(tinted);
  auto halfGreen = picture(std::make_shared<BitmapData>(10, 10, 0xFFFFFFFF), 25, 90);
  ColorTransform g;
  g.redMultiplier = 0;
  g.blueMultiplier = 0;
  halfGreen->setColorTransform(g);
  _stage->addChild(halfGreen);

  auto tri = DisplayObject::create<Sprite>();
  tri->graphics().beginFill(0x0000FF);
  // The slanted side runs along x + y = 150: (43, 93) sums to 136 and is inside, (57, 107) sums to
  // 164 and is outside. The circle shares the fill, and the pixel 10 below its centre is past its
  // radius of 8.
  tri->graphics().drawPolygon({{40, 90}, {60, 90}, {40, 110}});
  tri->graphics().drawCircle(75, 100, 8);
  _stage->addChild(tri);

  auto text = DisplayObject::create<TextField>();
  text->setX(90);
  text->setY(85);
  text->setAutoSize(AutoSize::Left);
  TextFormat f;
  f.font = "Arial";
  f.size = 20;
  f.color = 0xFFFFFF;
  text->setDefaultTextFormat(f);
  text->setText("HH");
  _stage->addChild(text);

  EXPECT_TRUE(near(at(15, 95), RED));
  EXPECT_TRUE(near(at(30, 95), GREEN));
  EXPECT_TRUE(near(at(43, 93), BLUE));
  EXPECT_TRUE(near(at(57, 107), BG));
  EXPECT_TRUE(near(at(75, 100), BLUE));
  EXPECT_TRUE(near(at(75, 110), BG));
  // Counts bright blue bytes from x 90 on. The blue circle ends at x 83, so only the white text
  // can add to the count, and the test does not depend on the exact form of the glyphs.
  int lit = 0;
  for (int y = 85; y < 120; ++y)
    for (int x = 90; x < 160; ++x) lit += (at(x, y) & 0xFF) > 128;
  EXPECT_GT(lit, 40) << "the text's strokes are drawn";
}

// Runs without the fixture, so it resets the runtime itself before making nodes.
TEST(Rasterizer, DrawsANodeWithoutItsOwnPlaceIntoATransparentBitmap) {
  Runtime::reset();
  auto node = rect(50, 50, 10, 10, 0xFF0000, 0.5);  // its own position is ignored
  node->setAlpha(0.1);                              // and so is its own alpha
  // A child keeps its own place, unlike the node being drawn: it shows at x 10..15 and fully
  // opaque, where the root's alpha of 0.1 would have made it faint.
  node->addChild(rect(10, 0, 5, 5, 0x00FF00));
  sdl::SdlRasterizer r;
  auto out = r.draw(*node, 20, 10, ColorTransform{}, false);
  ASSERT_EQ(out->width(), 20);
  // The bitmap starts clear, so the half-opaque fill reads back as full red with alpha 0x80, not
  // as a red darkened by a background.
  EXPECT_TRUE(near(out->getPixel32(5, 5), 0x80FF0000, 4));
  EXPECT_TRUE(near(out->getPixel32(12, 2), 0xFF00FF00));
  EXPECT_EQ(out->getPixel32(17, 8), 0u);
  // A size of zero still gives a bitmap, empty but not null, so callers can ask for its width.
  EXPECT_EQ(r.draw(*node, 0, 5, ColorTransform{}, false)->width(), 0);
}

TEST_F(RendererGolden, TexturesAndTextAreRebuiltOnlyWhenTheyChange) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  auto data = std::make_shared<BitmapData>(10, 10, 0xFFFF0000);
  _stage->addChild(picture(data, 0, 0));
  _stage->addChild(picture(data, 20, 0));  // one buffer, two pictures: one texture
  auto text = DisplayObject::create<TextField>();
  text->setY(40);
  text->setAutoSize(AutoSize::Left);
  TextFormat f;
  f.font = "Arial";
  f.size = 24;
  f.color = 0xFFFFFF;
  text->setDefaultTextFormat(f);
  text->setText("I");
  _stage->addChild(text);
  // The renderer and canvas live across calls, which is what lets the upload counts show reuse
  // from one frame to the next.
  auto frame = [&] {
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
    return canvas.read(false);
  };
  // Looks only at rows 40 to 79, where the text is. The pictures end at y 10, so turning them blue
  // below does not add to the count.
  auto lit = [](const BitmapData& b) {
    int n = 0;
    for (int y = 40; y < 80; ++y)
      for (int x = 0; x < 160; ++x) n += (b.getPixel32(x, y) & 0xFF) > 128;
    return n;
  };
  int narrow = lit(*frame());
  uint64_t uploads = renderer.textures().uploads();
  EXPECT_EQ(uploads, 2u);  // the buffer and the text's picture
  frame();
  EXPECT_EQ(renderer.textures().uploads(), uploads);
  // Painting the buffer in place must be noticed although its pointer stays the same. It costs one
  // upload for both pictures and the new text another, 4 in all, and the pixel checked at x 25
  // belongs to the second picture.
  data->fillRect(0, 0, 10, 10, 0xFF0000FF);
  text->setText("WWW");
  auto after = frame();
  EXPECT_EQ(renderer.textures().uploads(), uploads + 2);
  EXPECT_TRUE(near(after->getPixel32(25, 5), BLUE));
  EXPECT_GT(lit(*after), narrow * 3);
  _stage->removeChildren();
  // The test's own pointers must go as well as the nodes, because a buffer that is still held
  // keeps its texture. The next frame is what clears the cache.
  data.reset();
  text.reset();
  frame();
  EXPECT_EQ(renderer.textures().size(), 0u);  // gone with their buffers
}

TEST_F(RendererGolden, FocusedInputFieldShowsABlinkingCaret) {
  auto field = DisplayObject::create<TextField>();
  TextFormat f;
  f.size = 20;
  f.color = 0xFFFFFF;
  field->setDefaultTextFormat(f);
  field->setInput(true);
  field->setBoxSize(100, 30);
  field->setX(10);
  field->setY(10);
  _stage->addChild(field);
  // Drops the shot first, since each call has to see the field as it is now. The field has no
  // text, so lit pixels in this column near its left edge can come only from the caret.
  auto column = [&] {
    _shot = nullptr;
    int lit = 0;
    for (int y = 10; y < 40; ++y) lit += (at(13, y) & 0xFF) > 128;
    return lit;
  };
  EXPECT_EQ(column(), 0);  // not focused
  _stage->setFocus(field);
  EXPECT_GT(column(), 10);
  // The caret is lit right after the focus is set; advancing the runtime's clock by 600 brings it
  // to the dark part of its blink.
  runtime().advance(600);
  EXPECT_EQ(column(), 0);
}

TEST_F(RendererGolden, TurnedPictureInAStretchedParentIsSkewed) {
  auto parent = DisplayObject::create<Sprite>();
  parent->setX(80);
  parent->setY(70);
  // The stretch applies after the child's turn, so it widens the diamond rather than turning a
  // wide rectangle. The half diagonal of 14.14 becomes 28.28 across and stays 14.14 down. At y 75
  // the shape spans only x 70..90, which leaves (100, 75) clear.
  parent->setScaleX(2);
  auto square = picture(std::make_shared<BitmapData>(20, 20, GREEN), 0, 0);
  square->setRotation(45);  // a diamond: top (80,70), right (108,84), bottom (80,98), left (52,84)
  parent->addChild(square);
  _stage->addChild(parent);
  EXPECT_TRUE(near(at(80, 84), GREEN));
  EXPECT_TRUE(near(at(100, 84), GREEN));
  EXPECT_TRUE(near(at(60, 84), GREEN));
  EXPECT_TRUE(near(at(100, 75), BG));
  EXPECT_TRUE(near(at(60, 93), BG));
}

TEST_F(RendererGolden, AScaledCutOutEdgeBlendsOnlyWithWhatIsBelow) {
  // Real art stores its clear pixels black; a scaled edge must not pick that up.
  _stage->addChild(rect(0, 0, 160, 120, 0x0000FF));
  auto cutOut = std::make_shared<BitmapData>(4, 1, 0x00000000);
  cutOut->fillRect(0, 0, 2, 1, RED);
  auto scaled = picture(cutOut, 0, 0);
  scaled->setScaleX(20);
  scaled->setScaleY(20);
  scaled->setSmoothing(true);
  _stage->addChild(scaled);
  bool blended = false;
  for (int x = 0; x < 80; ++x) {
    uint32_t p = at(x, 10);
    int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
    // Red and blue mixed by weights that add up to one always sum to about 255. If the black of
    // the clear pixels were mixed in, the midpoint would be 64 red and 128 blue, a sum of 192, and
    // fail here.
    EXPECT_GE(r + b, 250) << "dark fringe at " << x << ": " << std::hex << p;
    EXPECT_LE(g, 2);
    // Guards against passing for the wrong reason: a hard edge would meet the sums above too, so
    // at least one pixel must hold a real mix of both colours.
    blended = blended || (r > 40 && b > 40);
  }
  EXPECT_TRUE(blended) << "the edge is smoothed at all";
}

TEST_F(RendererGolden, APictureOverTheTextureLimitIsScaledDownOnceAndDrawnAtItsSize) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  // Shrinking 32 x 4 to fit 8 x 8 takes a factor of 4 on both sides, hence 8 x 1. On the stage it
  // still spans x 10..42, so x 39 is blue and x 43 is background.
  renderer.textures().setTextureLimit(8, 8);
  _stage->addChild(picture(halves(32, 4, RED, BLUE), 10, 10));
  Log::clearCaptured();
  BitmapDataPtr shot;
  // Two frames, so that scaling down and logging again on the second one would be caught by the
  // count of lines.
  for (int frame = 0; frame < 2; ++frame) {
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
    shot = canvas.read(false);
  }
  EXPECT_TRUE(near(shot->getPixel32(12, 12), RED));
  EXPECT_TRUE(near(shot->getPixel32(39, 12), BLUE));
  EXPECT_TRUE(near(shot->getPixel32(43, 12), BG)) << "drawn at its own width";
  int lines = 0;
  for (const auto& line : Log::captured()) lines += line.find("over the texture limit") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Log::contains("a picture of 32 x 4 is over the texture limit; drawn from 8 x 1"));
}

TEST_F(RendererGolden, OpaquePicturesCoverWhatIsBelowAndSeeThroughOnesStillBlend) {
  _stage->addChild(rect(0, 0, 160, 120, 0x0000FF));
  _stage->addChild(picture(std::make_shared<BitmapData>(20, 20, RED), 10, 10));
  // Three ways to be see-through: an opaque buffer under a node's alpha, alpha in the pixels
  // themselves, and an opaque buffer in Add mode. Taking any of them for a plain opaque copy would
  // hide the blue, which must remain as 0x7F in the first two and 0xFF in the last.
  auto faded = picture(std::make_shared<BitmapData>(20, 20, RED), 40, 10);
  faded->setAlpha(0.5);
  _stage->addChild(faded);
  _stage->addChild(picture(std::make_shared<BitmapData>(20, 20, 0x80FF0000), 70, 10));
  auto added = picture(std::make_shared<BitmapData>(20, 20, 0xFF00FF00), 100, 10);
  added->setBlendMode(BlendMode::Add);
  _stage->addChild(added);
  EXPECT_TRUE(near(at(15, 15), RED));
  EXPECT_TRUE(near(at(45, 15), 0xFF80007F));
  EXPECT_TRUE(near(at(75, 15), 0xFF80007F));
  EXPECT_TRUE(near(at(105, 15), 0xFF00FFFF));
}

TEST_F(RendererGolden, AZoomedPictureCrossingTheEdgeShowsTheRightPartOfItself) {
  // 16 x 16 of four quarters, zoomed 20 times about the stage's middle: only the middle
  // of the picture shows, each quarter where the zoom puts it, mirrored as well.
  auto quarters = std::make_shared<BitmapData>(16, 16, RED);
  quarters->fillRect(8, 0, 8, 8, BLUE);
  quarters->fillRect(0, 8, 8, 8, GREEN);
  quarters->fillRect(8, 8, 8, 8, 0xFFFFFFFF);
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "upright");
    _stage->removeChildren();
    // The stage has changed since the last pass, so the cached shot has to go or the mirrored pass
    // would read the upright one.
    _shot.reset();
    // Puts local (8, 8) on the stage's middle. Upright, x is 80 - 160 = -80; mirrored it is 80 +
    // 160 = 240, as the picture then extends to the left. Pixel 70 is local (70 + 80) / 20 = 7.5
    // upright and (240 - 70) / 20 = 8.5 mirrored, on opposite sides of the middle.
    auto zoomed = picture(quarters, 80 - 8 * 20 * (mirrored ? -1 : 1), 60 - 8 * 20);
    zoomed->setScaleX(mirrored ? -20 : 20);
    zoomed->setScaleY(20);
    _stage->addChild(zoomed);
    EXPECT_TRUE(near(at(70, 50), mirrored ? BLUE : RED));
    EXPECT_TRUE(near(at(90, 50), mirrored ? RED : BLUE));
    EXPECT_TRUE(near(at(70, 70), mirrored ? 0xFFFFFFFF : GREEN));
    EXPECT_TRUE(near(at(90, 70), mirrored ? GREEN : 0xFFFFFFFF));
    EXPECT_TRUE(near(at(0, 0), mirrored ? BLUE : RED));
    EXPECT_TRUE(near(at(159, 119), mirrored ? GREEN : 0xFFFFFFFF));
  }
}

TEST_F(RendererGolden, TexturesOfLivingPicturesOutlastAWhileUnseen) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  auto scene = picture(std::make_shared<BitmapData>(10, 10, RED), 0, 0);
  _stage->addChild(scene);
  renderer.drawStage(*_stage, Matrix{});
  renderer.endFrame();
  // The test still holds the picture, and through it the buffer, so the texture has to survive 600
  // frames that do not draw it.
  _stage->removeChild(scene);  // away for ten seconds
  for (int frame = 0; frame < 600; ++frame) {
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
  }
  _stage->addChild(scene);
  renderer.drawStage(*_stage, Matrix{});
  EXPECT_EQ(renderer.textures().uploads(), 1u) << "a return does not upload it again";
}

TEST_F(RendererGolden, OverItsBudgetTheCacheDropsTexturesNotOnTheScreen) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  // At 4 bytes a pixel this is 12800 bytes. The third scene would make it 19200, so a texture that
  // is off the screen must give way.
  renderer.textures().setBudget(2 * 40 * 40 * 4);  // two of the pictures below
  std::vector<BitmapPtr> scenes;
  for (uint32_t colour : {RED, GREEN, BLUE})
    scenes.push_back(picture(std::make_shared<BitmapData>(40, 40, colour), 0, 0));
  for (const auto& scene : scenes) {  // one after another, as scenes are shown
    _stage->removeChildren();
    _stage->addChild(scene);
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
  }
  EXPECT_EQ(renderer.textures().size(), 2u) << "the first scene's texture went at once";
  EXPECT_LE(renderer.textures().bytes(), size_t(2 * 40 * 40 * 4));
  _stage->removeChildren();
  // What is being drawn stays even above the budget. Only the dropped first texture is made again,
  // which takes the uploads from 3 to 4.
  for (const auto& scene : scenes) _stage->addChild(scene);  // all three on the screen: all kept
  renderer.drawStage(*_stage, Matrix{});
  renderer.endFrame();
  EXPECT_EQ(renderer.textures().size(), 3u);
  EXPECT_EQ(renderer.textures().uploads(), 4u);
}

namespace {
// How many pixels of two frames differ beyond the blitters' rounding.
int differing(const BitmapData& a, const BitmapData& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += !near(a.getPixel32(x, y), b.getPixel32(x, y));
  return n;
}
}  // namespace

TEST_F(RendererGolden, ATextureFromPixelsPreparedElsewhereDrawsTheSame) {
  sdl::SoftwareCanvas canvas(160, 120), plain(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer()), reference(plain.renderer());
  auto data = halves(40, 20, RED, 0x00000000);  // clear pixels take their neighbours' colour
  auto scaled = picture(data, 10, 10);
  scaled->setScale(2.5);
  scaled->setSmoothing(true);
  _stage->addChild(scaled);
  // Filled in by plainPixels along with the pixels. It starts as true so that the check for false
  // proves it was written; prepare needs the same value with the pixels it is given.
  bool opaque = true;
  auto pixels = sdl::TextureCache::plainPixels(*data, renderer.textures().format(), opaque);
  EXPECT_FALSE(opaque);
  renderer.prepare(data, std::move(pixels), opaque);
  EXPECT_EQ(renderer.textures().uploads(), 1u);
  renderer.drawStage(*_stage, Matrix{});
  // The reference gets no prepared pixels and has to make its texture from the bitmap itself, so
  // equal frames mean both ways give the same edges when scaled and smoothed.
  reference.drawStage(*_stage, Matrix{});
  EXPECT_EQ(renderer.textures().uploads(), 1u) << "made before, not again";
  EXPECT_EQ(differing(*canvas.read(false), *plain.read(false)), 0);
}

TEST_F(RendererGolden, ATurnedPictureAtRestIsTurnedOnceAndLooksTheSame) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  _stage->addChild(rect(0, 0, 160, 120, 0x0000FF));
  auto data = halves(40, 20, RED, 0x80FFFFFF);
  auto turned = picture(data, 80, 60);
  turned->setRotation(-120);
  turned->setSmoothing(true);
  _stage->addChild(turned);
  auto opaque = picture(halves(16, 16, GREEN, RED), 30, 20);
  opaque->setRotation(30);
  _stage->addChild(opaque);
  const Matrix view{1.5, 0, 0, 1.5, -20, -15};  // the window's fit scales too
  // Without forgetting the frame, an unchanged scene would have nothing to redraw, and the
  // repeated frames would not exercise the kept turns.
  auto frame = [&] {
    renderer.forgetFrame();  // whole, as when much else changes
    renderer.drawStage(*_stage, view);
    renderer.endFrame();
    return canvas.read(false);
  };
  auto first = frame();  // seen once: drawn turned, as always
  EXPECT_EQ(renderer.turned().turns(), 0u);
  auto second = frame();
  // One turn for each of the two pictures, made only once a second frame finds them at the same
  // angle.
  EXPECT_EQ(renderer.turned().turns(), 2u);
  EXPECT_EQ(differing(*first, *second), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(differing(*first, *frame()), 0);
  EXPECT_EQ(renderer.turned().turns(), 2u) << "kept, not turned again";

  // The view scales by 1.5, so moving 10 on the stage is 15 pixels in the output. The kept picture
  // is reused there, and the frame must still change.
  turned->setX(90);  // moved, not turned: the same turn lands elsewhere
  auto moved = frame();
  EXPECT_EQ(renderer.turned().turns(), 2u);
  EXPECT_GT(differing(*first, *moved), 0);

  data->fillRect(0, 0, 40, 20, GREEN);  // new pixels: turned anew once they rest
  // The first frame sees the new pixels and the second finds them at rest. Only this picture is
  // turned again, so the count goes from 2 to 3.
  frame();
  frame();
  EXPECT_EQ(renderer.turned().turns(), 3u);
}

TEST_F(RendererGolden, AMirroredPictureAtRestIsMirroredOnceAndLooksTheSame) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  _stage->addChild(rect(0, 0, 160, 120, 0x0000FF));
  auto mirrored = picture(halves(40, 20, RED, 0x80FFFFFF), 90, 30);
  // 40 * 1.5 = 60 wide to the left of x 90, so it covers x 30..90. Pixel 85 is local 5 / 1.5 =
  // 3.3, in the red half.
  mirrored->setScaleX(-1.5);
  _stage->addChild(mirrored);
  auto upsideDown = picture(halves(16, 16, GREEN, RED), 30, 90);
  upsideDown->setScaleY(-1);
  _stage->addChild(upsideDown);
  auto frame = [&] {
    renderer.forgetFrame();  // whole, as when much else changes
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
    return canvas.read(false);
  };
  auto first = frame();
  EXPECT_TRUE(near(first->getPixel32(85, 35), RED)) << "the left half on the right";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(differing(*first, *frame()), 0);
  // Mirrored pictures are counted with the turned ones, one for each of the two here, whichever
  // axis is flipped.
  EXPECT_EQ(renderer.turned().turns(), 2u);
}

TEST_F(RendererGolden, LargeTurnedPicturesComingToRestTogetherAreKeptOverFrames) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  for (int i = 0; i < 2; ++i) {  // each over half of what a frame turns
    auto big = picture(halves(400, 400, RED, BLUE), 40 + 80 * i, 60);
    big->setRotation(20);
    _stage->addChild(big);
  }
  auto frame = [&] {
    renderer.forgetFrame();
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
    return canvas.read(false);
  };
  auto first = frame();
  // Both pictures are at rest by now, but there is room to turn only one; the other is drawn as
  // before and its turn comes a frame later. The first and third frames must match, so the change
  // of method does not show.
  frame();
  EXPECT_EQ(renderer.turned().turns(), 1u) << "the second waits for the next frame";
  auto third = frame();
  EXPECT_EQ(renderer.turned().turns(), 2u);
  EXPECT_EQ(differing(*first, *third), 0);
}

TEST_F(RendererGolden, APictureStillTurningIsNotKept) {
  sdl::SoftwareCanvas canvas(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer());
  auto spinning = picture(halves(20, 20, RED, BLUE), 80, 60);
  _stage->addChild(spinning);
  for (int i = 1; i <= 30; ++i) {
    // A new angle in every frame, from 3 to 90 degrees, so no two frames find the picture at rest.
    // At the last one it covers x 60..80 and y 60..80, with red above y 70 and blue below.
    spinning->setRotation(i * 3);
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
  }
  EXPECT_EQ(renderer.turned().turns(), 0u);
  auto shot = canvas.read(false);
  EXPECT_TRUE(near(shot->getPixel32(70, 75), BLUE)) << "90 degrees: the right half below";
  EXPECT_TRUE(near(shot->getPixel32(70, 65), RED));
}

TEST_F(RendererGolden, AVeilOverAPictureDarkensItAndShapesStayInOrder) {
  _stage->addChild(picture(std::make_shared<BitmapData>(160, 120, RED), 0, 0));
  // The veil leaves 1 - 0.54 = 0.46 of what is below: 255 * 0.46 = 117, or 0x75 in red.
  auto veil = rect(0, 0, 160, 120, 0x000000, 0.54);
  veil->graphics().beginFill(0x00FF00, 1);
  veil->graphics().drawCircle(80, 60, 10);  // drawn after the veil's rectangle: above it
  veil->graphics().beginFill(0x0000FF, 1);
  // Edges between pixels snap to whole ones instead of blending: 10.4..30.4 fills columns 10 to 29
  // and 10.6..20.6 fills rows 11 to 20. The pixels just past that, column 30 and row 21, show only
  // the veil.
  veil->graphics().drawRect(10.4, 10.6, 20, 10);
  _stage->addChild(veil);
  EXPECT_TRUE(near(at(5, 5), 0xFF750000, 4));
  EXPECT_TRUE(near(at(80, 60), GREEN));
  EXPECT_TRUE(near(at(10, 11), BLUE));
  EXPECT_TRUE(near(at(29, 20), BLUE));
  EXPECT_TRUE(near(at(30, 15), 0xFF750000, 4));
  EXPECT_TRUE(near(at(15, 21), 0xFF750000, 4));
}

TEST_F(RendererGolden, WhatIsUnderAStillVeilIsComposedOnceAndLooksTheSame) {
  sdl::SoftwareCanvas canvas(160, 120), plain(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer()), reference(plain.renderer());
  auto lower = halves(100, 80, RED, GREEN), upper = halves(40, 30, BLUE, 0x80FFFFFF);
  auto below = picture(lower, 10, 10);
  below->setRotation(10);
  _stage->addChild(below);
  auto veil = rect(-20, -20, 200, 160, 0x000000, 0.54);
  _stage->addChild(veil);
  auto closeUp = picture(upper, 60, 40);
  _stage->addChild(closeUp);
  const Matrix view{0.75, 0, 0, 0.75, 20, 15};  // letterboxed: the stage shows at 20..140 x 15..105
  // The same scene drawn straight: a veil in two halves is not one to compose under.
  auto drawnStraight = [&] {
    // Copies place, angle and alpha from the live nodes at each call, so the expected frame
    // follows the changes made below. The halves meet at x 80 without overlapping, since an
    // overlap would be darkened twice.
    auto stage = std::make_shared<Stage>(160, 120);
    stage->setColor(0x000000);
    auto b = picture(lower, below->x(), below->y());
    b->setRotation(below->rotation());
    stage->addChild(b);
    for (double x : {-20.0, 80.0}) {
      auto half = rect(x, -20, 100, 160, 0x000000, 0.54);
      half->setAlpha(veil->alpha());
      stage->addChild(half);
    }
    stage->addChild(picture(upper, closeUp->x(), closeUp->y()));
    reference.drawStage(*stage, view);
    reference.endFrame();
    return plain.read(false);
  };
  auto frame = [&] {
    renderer.drawStage(*_stage, view);
    renderer.endFrame();
    return canvas.read(false);
  };
  auto expected = drawnStraight();
  // Confirms that the reference really draws straight; if it composed as well, both frames could
  // share the same mistake.
  EXPECT_EQ(reference.composedBelow().compositions(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(differing(*expected, *frame()), 0);
  EXPECT_EQ(renderer.composedBelow().compositions(), 1) << "seen twice: composed once, then copied";

  closeUp->setX(20);  // above the veil: the composition stays
  EXPECT_EQ(differing(*drawnStraight(), *frame()), 0);
  EXPECT_EQ(renderer.composedBelow().compositions(), 1);
  // 140 + 40 reaches stage x 180, past the edge at 160. The view leaves a margin to the right of
  // output x 140, so a part not cut off would show there.
  closeUp->setX(140);  // past the stage's edge: cut to it, as always
  EXPECT_EQ(differing(*drawnStraight(), *frame()), 0);
  EXPECT_EQ(renderer.composedBelow().compositions(), 1);

  // Angles 20, 23, 26 and 29 are drawn once each, so no frame repeats the one before and nothing
  // is composed. The frame after the loop finds 29 again and makes the second composition.
  for (int degrees = 20; degrees < 30; degrees += 3) {  // under it, turning: drawn straight
    below->setRotation(degrees);
    EXPECT_EQ(differing(*drawnStraight(), *frame()), 0);
  }
  EXPECT_EQ(renderer.composedBelow().compositions(), 1);
  EXPECT_EQ(differing(*drawnStraight(), *frame()), 0);  // at rest again: composed anew
  EXPECT_EQ(renderer.composedBelow().compositions(), 2);

  // The veil's alpha matters to the composition as much as the pictures under it: a new value
  // makes the third one, and the repeated frames then reuse it.
  veil->setAlpha(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(differing(*drawnStraight(), *frame()), 0);
  EXPECT_EQ(renderer.composedBelow().compositions(), 3);
}

// The software renderer's target keeps its pixels: a frame that changed in a few places
// is drawn only there, and comes out, pixel for pixel, as the whole frame drawn anew.
TEST_F(RendererGolden, AFrameChangedInAFewPlacesIsDrawnOnlyThereAndLooksWhole) {
  sdl::SoftwareCanvas canvas(160, 120), plain(160, 120);
  sdl::DisplayRenderer renderer(canvas.renderer()), reference(plain.renderer());
  _stage->addChild(picture(halves(160, 120, RED, GREEN), 0, 0));
  auto pulse = picture(halves(20, 20, BLUE, 0x80FFFFFF), 30.5, 30);
  _stage->addChild(pulse);
  auto above = picture(halves(40, 30, 0x80FFFF00, 0xFF00FFFF), 40, 35);
  above->setAlpha(0.7);
  _stage->addChild(above);
  auto text = DisplayObject::create<TextField>();
  TextFormat f;
  f.font = "Arial";
  f.size = 14;
  f.color = 0xFFFFFF;
  text->setDefaultTextFormat(f);
  text->setAutoSize(AutoSize::Left);
  text->setText("HI");
  text->setX(25);
  text->setY(40);
  _stage->addChild(text);
  auto triangle = DisplayObject::create<Sprite>();  // filled otherwise when cut
  triangle->graphics().beginFill(0x000000, 0.5);
  triangle->graphics().drawPolygon({{100, 60}, {160, 60}, {160, 120}});
  _stage->addChild(triangle);
  auto turned = picture(halves(20, 10, BLUE, RED), 20, 90);  // kept turned as in the whole frame
  turned->setRotation(30);
  _stage->addChild(turned);
  // Compares without tolerance, unlike differing: parts redrawn beside kept pixels must not leave
  // even a rounding step at their borders.
  auto exactlyDiffering = [](const BitmapData& a, const BitmapData& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
  };
  // Each step: the frame drawn by parts or whole, against the same frame drawn whole anew.
  auto same = [&](bool byParts) {
    const uint64_t parts = renderer.partFrames();
    renderer.drawStage(*_stage, Matrix{});
    renderer.endFrame();
    // Makes the reference draw everything each time, or it would take the same shortcut as the
    // renderer it checks.
    reference.forgetFrame();
    reference.drawStage(*_stage, Matrix{});
    reference.endFrame();
    const int off = exactlyDiffering(*plain.read(false), *canvas.read(false));
    if ((renderer.partFrames() - parts == 1) != byParts)
      return ::testing::AssertionFailure() << (byParts ? "drawn whole" : "drawn by parts");
    if (off != 0) return ::testing::AssertionFailure() << off << " pixels differ";
    return ::testing::AssertionSuccess();
  };
  EXPECT_TRUE(same(false)) << "the first frame is whole";
  // A frame with no change still counts as one drawn by parts.
  EXPECT_TRUE(same(true)) << "at rest: nothing to draw";
  for (double alpha : {0.8, 0.5, 0.25}) {  // a pulse under a see-through picture and a text
    pulse->setAlpha(alpha);
    EXPECT_TRUE(same(true)) << alpha;
  }
  pulse->setX(100);  // what it covered is drawn again from below
  EXPECT_TRUE(same(true));
  pulse->setVisible(false);
  EXPECT_TRUE(same(true));
  pulse->setVisible(true);
  text->setText("HO");
  EXPECT_TRUE(same(true));

  pulse->setX(125);  // over a part of the triangle: the part grows to take it in whole
  pulse->setY(80);
  EXPECT_TRUE(same(true));
  // Both the old and the new place need drawing. The new one, y 30..50, is clear of the triangle
  // that starts at y 60, but the old one is not.
  pulse->setX(100);
  pulse->setY(30);
  EXPECT_TRUE(same(true)) << "where it was, the triangle is";
  above->setScaleY(1.5);  // a scaled picture, whole in the part its change makes
  EXPECT_TRUE(same(true));
  above->setScaleY(1);
  EXPECT_TRUE(same(true));
  pulse->setX(15);  // over the turned picture: drawn whole
  pulse->setY(85);
  EXPECT_TRUE(same(false));
  // Leaving the turned picture is also drawn whole, because the place being uncovered lies over
  // it.
  pulse->setX(100);
  pulse->setY(30);
  EXPECT_TRUE(same(false));
  // 20 * 7 by 20 * 5 is 140 x 100; from y 30 the stage cuts it to 140 x 90, about two thirds of
  // the output. Shrinking it back is whole too, as all it covered has to be drawn again.
  pulse->setX(0);  // over most of the output: drawn whole
  pulse->setScaleX(7);
  pulse->setScaleY(5);
  EXPECT_TRUE(same(false));
  pulse->setX(100);
  pulse->setScaleX(1);
  pulse->setScaleY(1);
  EXPECT_TRUE(same(false));
  _stage->addChild(picture(halves(10, 10, BLUE, RED), 5, 5));  // a new node: drawn whole
  EXPECT_TRUE(same(false));
  // Once the new node has been through one whole frame, the next unchanged frame goes by parts
  // again.
  EXPECT_TRUE(same(true));
  renderer.forgetFrame();  // the target lost its pixels
  EXPECT_TRUE(same(false));
  pulse->setAlpha(1);
  _stage->addChild(rect(-10, -10, 180, 140, 0x000000, 0.54));  // a veil: its own way
  EXPECT_TRUE(same(false));
  // The same small change went by parts before; with a veil over the whole stage the frame is
  // drawn whole.
  pulse->setAlpha(0.5);
  EXPECT_TRUE(same(false));
}
