// The caption renderers: translation, the bevelled look and its fit, the help style.
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "export/ExporterSupport.h"
#include "game/GameFonts.h"
#include "language/Language.h"
#include "runtime/Sprite.h"
#include "support/EngineTest.h"

namespace {

using qg::GameFonts;

// The tests share two stores that live outside the fixture: the fonts registered with
// ExporterSupport and the shared Language. Captions are read through both, so what one test
// registers or activates can change the text or renderer another sees.
class GameFontsTest : public EngineTest {
 protected:
  // Fonts registered by GameFonts::init() are static state and would outlast the test, so they are
  // dropped here before the base class tears down the engine.
  void TearDown() override {
    qg::ExporterSupport::clearFonts();
    EngineTest::TearDown();
  }
  static void useEnglish() {
    qg::Language::shared().addLanguage("English", "mBack: \"Back\"\nmPlay: \"Play the game\"\n");
    qg::Language::shared().setActiveLanguage("English");
  }
};

TEST_F(GameFontsTest, ShowsTheLineOfAKeyAndAnyOtherTextUnchanged) {
  EXPECT_EQ(GameFonts::tryToTranslate("mBack"), "mBack");  // no language loaded yet
  useEnglish();
  EXPECT_EQ(GameFonts::tryToTranslate("mBack"), "Back");
  EXPECT_EQ(GameFonts::tryToTranslate("Just words"), "Just words");
  // The renderers translate for themselves: callers hand over the key, and the finished field
  // already holds the line.
  EXPECT_EQ(GameFonts::feature_common(28, "mPlay", 300, 50)->text(), "Play the game");
  EXPECT_EQ(GameFonts::help("mBack", 300, 200)->text(), "Back");
}

struct FontCase {
  const char* font;
  double size;
  const char* face;
};

// Goes through ExporterSupport::addText rather than calling GameFonts directly, so it also proves
// that each name finds its renderer.
TEST_F(GameFontsTest, RegistersTheSevenRenderersDocumentsName) {
  GameFonts::init();
  const FontCase cases[] = {{"button_mini", 14, "Arial"}, {"button_small", 22, "Arial"},
                            {"button", 28, "Arial"},      {"feature", 28, "Arial"},
                            {"feature_big", 32, "Arial"}, {"button_big", 44, "Arial"},
                            {"help", 30, "Georgia"}};
  rt::Sprite holder;
  int index = 0;
  for (const auto& c : cases) {
    auto caption = qg::ExporterSupport::addText("Doc", index++, holder, c.font, "word", c.font, 0, 0, 400,
                                                100, 0, 0, "normal", 1, true, false, false);
    // The cast yields null when the child is not a text field; the assertion must stop the test
    // there, as the next lines dereference it.
    auto field = std::dynamic_pointer_cast<rt::TextField>(caption->getChildByName("bitmap"));
    ASSERT_TRUE(field) << c.font << " fell back to the default renderer";
    EXPECT_EQ(field->defaultTextFormat().size, c.size) << c.font;
    EXPECT_EQ(field->defaultTextFormat().font, c.face) << c.font;
  }
}

TEST_F(GameFontsTest, TheBevelledStyleCarriesItsColourAndThreeFilters) {
  auto field = GameFonts::feature_common(28, "Play", 300, 50);
  EXPECT_EQ(field->defaultTextFormat().color, 0xE6A874u);
  EXPECT_FALSE(field->selectable());
  EXPECT_EQ(field->autoSize(), rt::AutoSize::Left);
  const auto& filters = field->filters();
  ASSERT_EQ(filters.size(), 3u);
  // get_if gives null for another filter type, so these three lines pin the order of the filters
  // as well as their kinds.
  const auto* bevel = std::get_if<rt::GradientBevelFilter>(&filters[0]);
  const auto* glow = std::get_if<rt::GlowFilter>(&filters[1]);
  const auto* shadow = std::get_if<rt::DropShadowFilter>(&filters[2]);
  ASSERT_TRUE(bevel && glow && shadow);
  EXPECT_EQ(bevel->distance, 5);
  EXPECT_EQ(bevel->angle, 90);
  EXPECT_EQ(bevel->colors, (std::vector<uint32_t>{0xD0AF71, 0xFFFFA2}));
  EXPECT_EQ(bevel->ratios, (std::vector<int>{0, 255}));
  EXPECT_TRUE(bevel->inner);
  EXPECT_EQ(glow->color, 0xFFFFFFu);
  EXPECT_EQ(glow->blurX, 1);
  EXPECT_FALSE(glow->inner);
  EXPECT_EQ(shadow->distance, 3);
  EXPECT_EQ(shadow->strength, 1.5);
  EXPECT_EQ(shadow->color, 0u);
}

// The unscaled size is measured first and the boxes are derived from it, so the expected numbers
// hold whatever the font's metrics are.
TEST_F(GameFontsTest, ACaptionTooWideShrinksEvenlyToItsBoxAndIsCentred) {
  const auto natural = GameFonts::feature_common(28, "A rather long caption", 10000, 100);
  const double w = natural->width(), h = natural->height();
  EXPECT_EQ(natural->scaleX(), 1);

  // Half the width gives scale (w / 2) / w = 0.5 on both axes. The caption then fills the box, so
  // x is 0, and its height is h / 2, so y is (60 - h / 2) / 2 = 30 - h / 4.
  auto half = GameFonts::feature_common(28, "A rather long caption", w / 2, 60);
  EXPECT_NEAR(half->scaleX(), 0.5, 1e-9);
  EXPECT_NEAR(half->scaleY(), 0.5, 1e-9);
  EXPECT_NEAR(half->x(), 0, 1e-9);
  EXPECT_NEAR(half->y(), 30 - h / 4, 1e-9);

  // Spare room never enlarges a caption: the scale stays 1 and the 40 extra units split into 20 on
  // either side.
  auto roomy = GameFonts::feature_common(28, "A rather long caption", w + 40, 60);
  EXPECT_EQ(roomy->scaleX(), 1);
  EXPECT_NEAR(roomy->x(), 20, 1e-9);
  EXPECT_NEAR(roomy->y(), 30 - h / 2, 1e-9);
}

TEST_F(GameFontsTest, TheHelpStyleWrapsInItsBoxAndCentresItsLines) {
  auto field = GameFonts::help("Several words that will not fit on one line of this box", 200, 300);
  EXPECT_EQ(field->boxWidth(), 200);
  EXPECT_EQ(field->boxHeight(), 300);
  EXPECT_TRUE(field->wordWrap());
  EXPECT_FALSE(field->selectable());
  EXPECT_EQ(field->defaultTextFormat().align, rt::TextFormat::Align::Center);
  EXPECT_EQ(field->defaultTextFormat().color, 0u);
  // One line is roughly one font size high, so more than 1.5 sizes means the text wrapped.
  EXPECT_GT(field->textHeight(), field->defaultTextFormat().size * 1.5) << "expected several lines";
  EXPECT_EQ(field->x(), 0);
  // The field keeps its full box height and is moved down instead: text 100 high would put y at
  // 150 - 50 = 100. Across, the centred alignment does the work, so x stays 0.
  EXPECT_NEAR(field->y(), 150 - field->textHeight() / 2, 1e-9);
  ASSERT_EQ(field->filters().size(), 1u);
  const auto* glow = std::get_if<rt::GlowFilter>(&field->filters()[0]);
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->alpha, 0.5);
  EXPECT_EQ(glow->strength, 2);
}

}  // namespace
