// Every line of every shipped line file, laid out with the real fonts where the game
// shows it: nothing cut off, no glyph missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "escapes/Actor.h"
#include "game/GameSkin.h"
#include "language/Language.h"
#include "runtime/Files.h"
#include "runtime/Sprite.h"
#include "runtime/sdl/HeadlessServices.h"
#include "runtime/sdl/TextLayout.h"
#include "support/RuntimeTest.h"

namespace {

// Where the game shows the lines of a key family (keys beginning with the prefix).
enum class Shown { Dialogue, Caption, Setting };
struct Family {
  const char* prefix;
  Shown shown;
};
// A new family of keys needs its row here, and so comes under the test.
constexpr Family FAMILIES[] = {
    {"quelm2", Shown::Dialogue},
    {"tutorial", Shown::Caption},
    {"fontSize", Shown::Setting},
    // The shell's notices: a band across the screen that grows with its text.
    {"notice", Shown::Caption},
    // The menus' captions shrink to their boxes; the feedback mail's subject is not drawn.
    {"m", Shown::Caption},
    {"feedback", Shown::Setting},
};

const Family* familyOf(const std::string& key) {
  for (const auto& family : FAMILIES)
    if (key.starts_with(family.prefix)) return &family;
  return nullptr;
}

std::vector<std::string> shippedLanguages() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(QG_SOURCE_DIR) + "/assets/Text"))
    if (entry.path().extension() == ".yaml") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class LineFilesFit : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::sdl::installHeadlessServices(false);
    // The dialogue box as the game styles it.
    root->setName("#room");
    root->addChild(actor);
    stage().addChild(root);
    skin.attach(root);
  }
  void TearDown() override {
    skin.detach();
    qg::Language::resetShared();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  std::map<std::string, std::string> load(const std::string& language) {
    auto data = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/assets/Text/" + language + ".yaml");
    EXPECT_TRUE(data) << language;
    qg::Language::shared().addLanguage(language, data ? *data : "");
    qg::Language::shared().setActiveLanguage(language);
    return qg::Language::parseSimpleYAML(data ? *data : "");
  }

  rt::SpriteNodePtr root = rt::DisplayObject::create<rt::Sprite>();
  std::shared_ptr<qg::Actor> actor = rt::DisplayObject::create<qg::Actor>();
  qg::GameSkin skin;
};

TEST_F(LineFilesFit, EveryLineFitsWhereItIsShownInEveryLanguage) {
  const auto languages = shippedLanguages();
  ASSERT_EQ(languages.size(), 7u);
  const auto& field = *actor->dialogText();
  for (const auto& language : languages) {
    const auto lines = load(language);
    EXPECT_FALSE(lines.empty()) << language;
    for (const auto& [key, text] : lines) {
      SCOPED_TRACE(language + " " + key + ": " + text);
      const Family* family = familyOf(key);
      ASSERT_TRUE(family) << "no rule says where the key is shown: add its family to FAMILIES";
      if (family->shown == Shown::Setting) continue;
      EXPECT_FALSE(text.empty());
      rt::sdl::TextLayout layout(text, field.defaultTextFormat(), 0, false);
      EXPECT_EQ(layout.missingGlyphs(), 0);
      if (family->shown != Shown::Dialogue) continue;  // captions shrink to their box
      actor->deliverLine(text, false);
      EXPECT_LE(field.textHeight(), field.boxHeight() - 4) << "the box holds " << field.boxHeight();
      EXPECT_LE(field.textWidth(), field.boxWidth() - 4);
    }
  }
}

}  // namespace
