// Every line of every shipped line file, laid out with the real fonts where the game
// shows it: nothing cut off, no glyph missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "escapes/Actor.h"
#include "game/GameSkin.h"
#include "language/Language.h"
#include "runtime/Files.h"
#include "runtime/Sprite.h"
#include "runtime/Utf8.h"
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

// The dialogue box's lines of a text, as the field breaks them.
std::vector<std::u32string> dialogueLines(const rt::TextField& field, const std::string& text) {
  std::vector<std::u32string> lines;
  rt::sdl::TextLayout layout(text, field.defaultTextFormat(), field.boxWidth() - 4, true);
  for (const auto& line : layout.lines()) {
    std::string utf8;
    for (const auto& run : line.runs) utf8 += run.utf8;
    lines.push_back(rt::Utf8::decode(utf8));
  }
  return lines;
}

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F) ||
         (c >= 0x400 && c <= 0x4FF);
}
bool isCjkPunctuation(char32_t c) {
  return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
         c == 0x2060;
}

// The word a line ends with, when it is a single letter ("в", "i"), else nothing.
std::u32string trailingOneLetterWord(std::u32string line) {
  while (!line.empty() && !isLetter(line.back())) {
    if (line.back() != U' ' && line.back() != 0xA0) return {};  // punctuation ends the line
    line.pop_back();
  }
  if (line.empty() || (line.size() >= 2 && isLetter(line[line.size() - 2]))) return {};
  return line.substr(line.size() - 1);
}

// Where the box breaks the companion's lines: the chest's code stays on one line, a
// one-letter word (Russian в, и, к; Croatian i, u) never ends a line, and a Chinese or
// Japanese line never leaves one character alone on the last line.
TEST_F(LineFilesFit, TheDialogueBoxBreaksNoCodeAndLeavesNoWordAlone) {
  const auto& field = *actor->dialogText();
  for (const auto& language : shippedLanguages()) {
    const auto lines = load(language);
    const bool oneLetterWordsBind = language == "Russian" || language == "Croatian";
    const bool cjk = language == "Chinese" || language == "Japanese";
    for (const auto& [key, text] : lines) {
      if (!key.starts_with("quelm2")) continue;
      SCOPED_TRACE(language + " " + key + ": " + text);
      const auto broken = dialogueLines(field, text);
      ASSERT_FALSE(broken.empty());
      EXPECT_LE(
          std::count_if(broken.begin(), broken.end(),
                        [](const std::u32string& l) { return std::any_of(l.begin(), l.end(), isDigit); }),
          1)
          << "the code is broken across lines";
      for (size_t i = 0; oneLetterWordsBind && i + 1 < broken.size(); ++i)
        EXPECT_TRUE(trailingOneLetterWord(broken[i]).empty())
            << "line " << i + 1 << " ends on a one-letter word";
      if (cjk && broken.size() > 1) {
        const auto& last = broken.back();
        EXPECT_GE(std::count_if(last.begin(), last.end(), [](char32_t c) { return !isCjkPunctuation(c); }), 2)
            << "one character alone on the last line";
      }
    }
  }
}

}  // namespace
