/*
 * Checks text from font choice to finished pixels. Font names map to families, TextLayout splits
 * text into lines of runs and picks a font for each run, SdlTextMeasurer gives sizes, and
 * TextPainter draws a TextField into an image with an origin in the field's coordinates.
 * Expectations are mostly relations between measured values, because exact sizes depend on the
 * installed fonts. The text language is global runtime state that steers line breaks and Han
 * forms, so tests set it through a scoped object.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "HeadlessSdlTest.h"
#include "runtime/TextField.h"
#include "runtime/sdl/FontLibrary.h"
#include "runtime/sdl/SdlTextMeasurer.h"
#include "runtime/sdl/TextLayout.h"
#include "runtime/sdl/TextPainter.h"

using namespace rt;
using rt::sdl::FontLibrary;

namespace {
TextFormat format(const std::string& font, double size) {
  TextFormat f;
  f.font = font;
  f.size = size;
  return f;
}

// Joins the runs of each line, so a line that changes font halfway still reads as one text.
std::vector<std::string> lineTexts(const sdl::TextLayout& layout) {
  std::vector<std::string> texts;
  for (const auto& line : layout.lines()) {
    std::string text;
    for (const auto& run : line.runs) text += run.utf8;
    texts.push_back(text);
  }
  return texts;
}

// Sets the runtime's text language for a test and puts it back.
struct TextLanguage {
  // The destructor resets the language even when an ASSERT leaves the test early. It sets the
  // empty code, not the former one, so these objects must not be nested.
  explicit TextLanguage(const std::string& code) { Runtime::get().setTextLanguage(code); }
  ~TextLanguage() { Runtime::get().setTextLanguage(""); }
};
}  // namespace

TEST(Fonts, GameFontNamesMapToInstalledFamilies) {
  using F = FontLibrary::Family;
  EXPECT_EQ(FontLibrary::familyOf("Arial"), F::Sans);
  EXPECT_EQ(FontLibrary::familyOf("verdana"), F::Sans);
  EXPECT_EQ(FontLibrary::familyOf("Georgia"), F::Serif);
  EXPECT_EQ(FontLibrary::familyOf("Times New Roman"), F::Serif);
  EXPECT_EQ(FontLibrary::familyOf("楷体"), F::CjkSerif);
  // A name the library does not know falls back to the sans family.
  EXPECT_EQ(FontLibrary::familyOf("Some Unknown Face"), F::Sans);
  ASSERT_TRUE(FontLibrary::get().available());
  for (auto family : {F::Sans, F::Serif, F::CjkSans, F::CjkSerif})
    EXPECT_FALSE(FontLibrary::get().fileOf(family, false).empty()) << int(family);
}

TEST(Fonts, SampleLinesOfEveryScriptHaveAllTheirGlyphs) {
  const char* samples[] = {"Привет, мир! Съешь же ещё этих мягких булок",   // Cyrillic
                           "欢迎来到密室逃脱，找到钥匙打开门。",            // Chinese
                           "部屋から脱出しよう。カギを見つけてください。",  // Japanese
                           "방에서 탈출하세요. 열쇠를 찾으세요.",           // Korean
                           "Ünïcödé Latin, Ελληνικά, 1234567890"};
  for (const char* font : {"Arial", "Georgia", "Verdana", "Times New Roman", "楷体"}) {
    for (const char* line : samples) {
      // Each of the five fonts meets each of the five lines, so most pairs need glyphs from a
      // fallback font.
      sdl::TextLayout layout(line, format(font, 20), 0, false);
      ASSERT_TRUE(layout.usable());
      EXPECT_EQ(layout.missingGlyphs(), 0) << font << ": " << line;
      // An empty layout would have no missing glyphs either; the width shows that something was
      // laid out.
      EXPECT_GT(layout.width(), 0);
    }
  }
  // The count does see a character no installed font has (a private-use code point).
  EXPECT_EQ(sdl::TextLayout("a\xEE\x80\x80"
                            "b",
                            format("Arial", 20), 0, false)
                .missingGlyphs(),
            1);
}

TEST(Fonts, MeasuredWidthGrowsWithTheTextAndWrapsToTheBox) {
  sdl::SdlTextMeasurer m;
  TextFormat f = format("Arial", 16);
  // Below zero, so that the empty text with width 0 passes the strict comparison too.
  double previous = -1;
  for (const char* t :
       {"", "i", "iW", "iW Wi", "iW Wi and much more text", "iW Wi and much more text 还有中文"}) {
    auto size = m.measure(t, f, 0, false);
    EXPECT_GT(size.width, previous) << t;
    previous = size.width;
  }
  auto one = m.measure("word", f, 0, false);
  auto wrapped = m.measure("word word word word word word word word", f, 100, true);
  EXPECT_LE(wrapped.width, 100);
  EXPECT_GE(wrapped.height, 3 * one.height);
  auto cjk = m.measure("欢迎来到密室逃脱找到钥匙打开门", format("楷体", 20), 100, true);
  EXPECT_LE(cjk.width, 100);
  // Fifteen characters of size 20 need about 300 across, so a width of 100 takes about three
  // lines. The text has no spaces: the breaks must fall between characters.
  EXPECT_GT(cjk.height, 2 * m.measure("欢", format("楷体", 20), 0, false).height);
  auto lines = m.measure("a\nb", f, 0, true);
  EXPECT_GE(lines.height, 2 * one.height);
  EXPECT_EQ(m.measure("a\nb", f, 0, false).height, one.height);  // single-line field
  // Twice the size should give about twice the width; 1.8 leaves room for widths rounded at each
  // size.
  EXPECT_GT(m.measure("Wide", format("Arial", 32), 0, false).width,
            m.measure("Wide", f, 0, false).width * 1.8);
}

TEST(Fonts, LinesBreakWhereTheUnicodeRulesAllowForTheLanguage) {
  struct Case {
    const char* language;
    const char* text;
    const char* firstLineFits;  // the wrap width is this text's width
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // "。" never starts a line: the character before it goes down with it.
      {"ja", "あいうえお。かき", "あいうえお", {"あいうえ", "お。かき"}},
      {"ja", "いっぱいになった", "いっぱいにな", {"いっぱいに", "なった"}},  // nor small kana
      {"zh", "一二三四，五六", "一二三四", {"一二三", "四，五六"}},
      // Korean breaks between words, not between syllables.
      {"ko", "우물을 클릭하세요 지금", "우물을 클릭", {"우물을", "클릭하세요", "지금"}},
      // Latin text breaks after spaces and hyphens; a word wider than the line is cut.
      {"en", "well-known words", "well-known", {"well-known", "words"}},
      {"en", "abcdefgh", "abcd", {"abcd", "efgh"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Set before both layouts below, so the measured width and the wrapped text use the same
    // fonts.
    TextLanguage language(c.language);
    TextFormat f = format("Georgia", 25);
    // Taking the wrap width from a measured text keeps the cases independent of the installed
    // font. For "abcdefgh" the width is that of "abcd", so four letters fit and the rest goes
    // down. In the Korean case "우물을 클릭" would fit, but its second word goes on past the edge and
    // moves down whole, leaving only "우물을" on the first line.
    double wrap = sdl::TextLayout(c.firstLineFits, f, 0, false).width();
    sdl::TextLayout layout(c.text, f, wrap, true);
    EXPECT_EQ(lineTexts(layout), c.lines);
    EXPECT_LE(layout.width(), wrap);
  }
}

TEST(Fonts, HanCharactersTakeTheFormsOfTheTextsLanguage) {
  auto familyFor = [](const char* language, const char* text) {
    TextLanguage scope(language);
    sdl::TextLayout layout(text, format("Georgia", 25), 0, false);
    // The first run's font tells which regional face was chosen. The at() calls throw on an empty
    // layout, which fails the test instead of reading out of range.
    const char* family = TTF_FontFaceFamilyName(layout.lines().at(0).runs.at(0).font);
    return std::string(family ? family : "");
  };
  EXPECT_TRUE(familyFor("ja", "直").ends_with(" JP")) << familyFor("ja", "直");
  EXPECT_TRUE(familyFor("zh", "直").ends_with(" SC"));
  EXPECT_TRUE(familyFor("ko", "直").ends_with(" KR"));
  // Without a CJK language the script decides: kana is Japanese, Hangul Korean.
  EXPECT_TRUE(familyFor("", "かな").ends_with(" JP"));
  EXPECT_TRUE(familyFor("en", "한글").ends_with(" KR"));
  // A Han character alone does not tell its language, so without a CJK language the simplified
  // Chinese face is taken.
  EXPECT_TRUE(familyFor("en", "直").ends_with(" SC"));
}

class TextFieldLayout : public HeadlessSdlTest {};

TEST_F(TextFieldLayout, AutoSizedFieldsHoldTheirDrawnText) {
  auto field = DisplayObject::create<TextField>();
  field->setDefaultTextFormat(format("Arial", 28));
  field->setAutoSize(AutoSize::Left);
  field->setText("Options");
  // The box is the text's width plus a fixed margin of 4 in all.
  EXPECT_DOUBLE_EQ(field->boxWidth(), field->textWidth() + 4);
  auto image = sdl::TextPainter::paint(*field, 1);
  ASSERT_TRUE(image.pixels);
  // Every drawn pixel lies inside the box measured headless.
  int outside = 0, inside = 0;
  for (int y = 0; y < image.pixels->height(); ++y)
    for (int x = 0; x < image.pixels->width(); ++x) {
      // Skips pixels under a quarter opaque, so that faint smoothing at the edges does not count
      // as drawn text.
      if ((image.pixels->getPixel32(x, y) >> 24) < 64) continue;
      // The image need not start at the field's corner; its origin turns pixel positions into the
      // field's coordinates.
      double fx = x + image.originX, fy = y + image.originY;
      (fx >= 0 && fy >= 0 && fx <= field->boxWidth() && fy <= field->boxHeight() ? inside : outside)++;
    }
  // Without this an empty image would pass the check for stray pixels.
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

// A text of one colour is kept as the part that shows, with the pixel beside it, and its
// clear pixels carry its colour (what the renderer would otherwise spread into them).
TEST_F(TextFieldLayout, AOneColourTextKeepsWhatShowsAndColoursItsClearPixels) {
  auto field = DisplayObject::create<TextField>();
  TextFormat f = format("Georgia", 25);
  f.color = 0x3366CC;
  field->setDefaultTextFormat(f);
  field->setBoxSize(370, 152);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setText("Hi");
  auto image = sdl::TextPainter::paint(*field, 1);
  ASSERT_TRUE(image.pixels);
  const auto& px = *image.pixels;
  EXPECT_LT(px.width(), 100);  // not the whole box
  EXPECT_LT(px.height(), 60);
  EXPECT_TRUE(px.clearColoured());
  auto visible = [&](int x, int y) {
    // Positions outside the image count as clear, so the neighbour check below can run along the
    // borders.
    return x >= 0 && y >= 0 && x < px.width() && y < px.height() && (px.getPixel32(x, y) >> 24);
  };
  bool nearLeft = false, nearRight = false, nearTop = false, nearBottom = false;
  for (int y = 0; y < px.height(); ++y)
    for (int x = 0; x < px.width(); ++x) {
      const uint32_t p = px.getPixel32(x, y);
      if (p >> 24) {
        // The colour is not multiplied by alpha: a half-covered edge pixel carries the full
        // 0x3366CC as well.
        EXPECT_EQ(p & 0xFFFFFF, 0x3366CCu);
        // Each flag records a visible pixel one step in from that border. All four together show
        // that the trimmed margin is at most one pixel wide.
        nearLeft |= x == 1;
        nearRight |= x == px.width() - 2;
        nearTop |= y == 1;
        nearBottom |= y == px.height() - 2;
        continue;
      }
      bool beside = false;
      // Looks at the 3 by 3 square around the pixel. The centre is known to be clear here and adds
      // nothing. Clear pixels farther from the text are not checked.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) beside |= bool(visible(x + dx, y + dy));
      if (beside) {
        EXPECT_EQ(p & 0xFFFFFF, 0x3366CCu) << x << "," << y;
      }
    }
  EXPECT_TRUE(nearLeft && nearRight && nearTop && nearBottom);  // one clear pixel round what shows
  image.pixels->setPixel32(0, 0, 0xFF000000);
  EXPECT_FALSE(image.pixels->clearColoured());  // drawn on: no longer known
  GlowFilter glow;
  field->setFilters({glow});
  EXPECT_FALSE(sdl::TextPainter::paint(*field, 1).pixels->clearColoured());  // two colours
}

TEST_F(TextFieldLayout, FiltersDrawAroundTheGlyphs) {
  auto field = DisplayObject::create<TextField>();
  field->setDefaultTextFormat(format("Arial", 28));
  field->setAutoSize(AutoSize::Left);
  field->setText("I");
  // Painted before the filters are set, as both images come from the same field.
  auto plain = sdl::TextPainter::paint(*field, 1);
  GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.blurX = glow.blurY = 6;
  DropShadowFilter shadow;
  shadow.distance = 6;
  shadow.angle = 90;
  field->setFilters({glow, shadow});
  auto fx = sdl::TextPainter::paint(*field, 1);
  auto covered = [](const sdl::TextPainter::Image& img) {
    int n = 0;
    // Counts pixels above an alpha of 32, leaving out the faintest rim of the blur.
    for (int y = 0; y < img.pixels->height(); ++y)
      for (int x = 0; x < img.pixels->width(); ++x) n += (img.pixels->getPixel32(x, y) >> 24) > 32;
    return n;
  };
  EXPECT_GT(covered(fx), covered(plain) * 2);
  EXPECT_LT(fx.originX, plain.originX);  // room was made for the effects
}

TEST_F(TextFieldLayout, GradientBevelLightsTheTopAndShadesTheBottom) {
  auto field = DisplayObject::create<TextField>();
  TextFormat f = format("Arial", 60);
  f.color = 0xE6A874;
  field->setDefaultTextFormat(f);
  field->setAutoSize(AutoSize::Left);
  field->setText("I");
  GradientBevelFilter bevel;
  bevel.distance = 5;
  bevel.angle = 90;
  bevel.colors = {0x0000FF, 0xFFFF00};  // shade blue, light yellow
  bevel.alphas = {1, 1};
  // Colours, alphas and ratios belong together by index: blue stands at 0, the shaded end, and
  // yellow at 255, the lit end.
  bevel.ratios = {0, 255};
  bevel.blurX = bevel.blurY = 5;
  bevel.quality = 3;
  field->setFilters({bevel});
  auto img = sdl::TextPainter::paint(*field, 1);
  ASSERT_TRUE(img.pixels);
  // Down the middle of the stroke: the first covered pixels lean yellow, the last blue.
  int cx = -1, top = -1, bottom = -1;
  // Finds the leftmost column with a fully opaque pixel and steps 3 to the right, away from the
  // stroke's smoothed side. Setting cx also ends the outer loop.
  for (int x = 0; x < img.pixels->width() && cx < 0; ++x)
    for (int y = 0; y < img.pixels->height(); ++y)
      if ((img.pixels->getPixel32(x, y) >> 24) == 255) {
        cx = x + 3;
        break;
      }
  // With no opaque pixel cx stays -1, and the reads below would fall outside the image.
  ASSERT_GE(cx, 0);
  for (int y = 0; y < img.pixels->height(); ++y)
    if ((img.pixels->getPixel32(cx, y) >> 24) == 255) {
      // top keeps the first opaque row, while bottom is overwritten until it holds the last.
      if (top < 0) top = y;
      bottom = y;
    }
  // One pixel in from either end, to stay off the outermost row.
  uint32_t high = img.pixels->getPixel32(cx, top + 1), low = img.pixels->getPixel32(cx, bottom - 1);
  EXPECT_GT((high >> 8) & 0xFF, high & 0xFF) << std::hex << high;  // more yellow than blue
  // The text's own colour 0xE6A874 has green 168 above blue 116, so blue can only win here where
  // the shade has been laid over it.
  EXPECT_GT(low & 0xFF, (low >> 8) & 0xFF) << std::hex << low;     // more blue than yellow
}
