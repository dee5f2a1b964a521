/*
 * Checks how line files become the texts that Language hands out. Parsing and brace expansion are
 * static calls tried on bare strings; the other tests fill dictionaries through addLanguage or
 * loadLanguage, choose one with setActiveLanguage and read it with getText and lineExists. A text
 * can be had only after both steps, and each missing step has its own error text. Expansion is
 * capped for a key, a line and a file, and what goes past a cap is logged, so tests that look for
 * a message twice clear the captured log in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "language/Language.h"
#include "runtime/Files.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"
#include "util/FileError.h"
#include "util/ScratchFolder.h"

using qg::Language;

// The first colon splits a line, so a URL keeps its later ones, and a line without a key or a
// colon is dropped. A "#" opens a comment only at the start of a line, indented or not; within a
// value it is text. A later duplicate wins. A value that opens with a quote loses its first and
// its last character.
TEST(LanguageParse, LineFileSyntax) {
  struct Case {
    const char* data;
    std::map<std::string, std::string> lines;
  };
  const Case cases[] = {
      {"   mBack : \t \"Back to menu\"  ", {{"mBack", "Back to menu"}}},
      {"title: \"Unclosed", {{"title", "Unclose"}}},
      {"quote: \"", {{"quote", ""}}},
      {"# comment: with colon\nkey: b # c", {{"key", "b # c"}}},
      {"a: 1\r\nb: 2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"no colon here\n: no key\nok: yes", {{"ok", "yes"}}},
      {"dup: first\ndup: second", {{"dup", "second"}}},
      {"url: http://x.y:80/z", {{"url", "http://x.y:80/z"}}},
      {"empty:", {{"empty", ""}}},
      // A byte-order mark is skipped at the start of the data only.
      {"\xEF\xBB\xBF"
       "# comment: x\nfontSize: 20",
       {{"fontSize", "20"}}},
      {"a: 1\n\xEF\xBB\xBF"
       "b: 2",
       {{"a", "1"},
        {"\xEF\xBB\xBF"
         "b",
         "2"}}},
      {"  # indented comment: x", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(Language::parseSimpleYAML(c.data), c.lines);
  }
}

// The order counts, since whole vectors are compared. The first group changes fastest: a{b|c}{d|e}
// gives abd and acd before abe and ace. An empty alternative is an alternative too, so a{b|} also
// gives "a".
TEST(LanguageParse, BraceExpansion) {
  struct Case {
    const char* line;
    std::vector<std::string> expansions;
  };
  const Case cases[] = {
      {"abc", {"abc"}},
      {"", {""}},
      {"a{b|c}d", {"abd", "acd"}},
      {"a{b|c}{d|e}", {"abd", "acd", "abe", "ace"}},
      {"tutorialCode_{1|2}", {"tutorialCode_1", "tutorialCode_2"}},
      {"{a{b|c}}", {"ab", "ac"}},
      {"{x|y|z}.{1|2}", {"x.1", "y.1", "z.1", "x.2", "y.2", "z.2"}},
      {"a{}b", {"ab"}},
      {"a{b|}", {"ab", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Language::getLineCombinations(c.line), c.expansions);
  }
}

class LanguageTest : public RuntimeTest {
 protected:
  // The shared Language and the runtime's services outlive a test, so they are reset here, before
  // the base class takes down the runtime. The member below needs no reset, as GoogleTest builds a
  // new fixture for each test.
  void TearDown() override {
    Language::resetShared();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  Language language;
};

TEST_F(LanguageTest, ErrorTextsBeforeALanguageIsReady) {
  EXPECT_EQ(language.getText("mBack"), "[ERROR] Language not set.");
  EXPECT_FALSE(language.lineExists("mBack"));
  EXPECT_EQ(language.recommendedFontSize(), 20);
  // A language without a dictionary can still be made active. The error text then changes from
  // "not set" to "not defined", while lineExists stays false in both states.
  language.setActiveLanguage("Klingon");
  EXPECT_EQ(language.getText("mBack"), "[Error] Language dictionary not defined.");
  EXPECT_FALSE(language.lineExists("mBack"));
}

TEST_F(LanguageTest, LinesOfTheActiveLanguage) {
  language.addLanguage("English", "fontSize: 24\nmBack: Back\ntutorialCode_{1|2}: Try the code");
  language.addLanguage("Croatian", "mBack: Natrag");
  language.setActiveLanguage("English");
  EXPECT_EQ(language.activeLanguage(), "English");
  EXPECT_EQ(language.getText("mBack"), "Back");
  EXPECT_EQ(language.getText("tutorialCode_2"), "Try the code");
  EXPECT_EQ(language.getText("mNope"), "[ERROR] Line does not exist in language: mNope");
  EXPECT_TRUE(language.lineExists("tutorialCode_1"));
  EXPECT_FALSE(language.lineExists("mNope"));
  EXPECT_EQ(language.recommendedFontSize(), 24);

  language.setActiveLanguage("Croatian");
  EXPECT_EQ(language.getText("mBack"), "Natrag");
  // The Croatian lines have no fontSize, so the default of 20 applies and not the 24 of the
  // language active before.
  EXPECT_EQ(language.recommendedFontSize(), 20);

  // Adding a language again replaces its whole dictionary instead of merging into it, and this
  // takes effect at once although the language is already active. mBack is therefore gone.
  language.addLanguage("Croatian", "mSecretRoom: Tajna soba");
  EXPECT_FALSE(language.lineExists("mBack"));
}

// The first argument is the one that is expanded. A pattern without braces expands to itself and
// so matches only its equal.
TEST_F(LanguageTest, LinesMatchComparesWithEveryExpansion) {
  EXPECT_TRUE(language.linesMatch("quelm2Intro_{1|2|3}", "quelm2Intro_3"));
  EXPECT_FALSE(language.linesMatch("quelm2Intro_{1|2|3}", "quelm2Intro_4"));
  EXPECT_TRUE(language.linesMatch("plain", "plain"));
}

TEST_F(LanguageTest, TheShownTextTakesTheActiveLanguagesCode) {
  language.addLanguage("Japanese", "a: b");
  language.setActiveLanguage("Japanese");
  EXPECT_EQ(runtime().textLanguage(), "ja");
  language.setActiveLanguage("Klingon");  // not in the table: no code, no rules of its own
  EXPECT_EQ(runtime().textLanguage(), "");
}

TEST_F(LanguageTest, LoadLanguageReadsTheFileOrThrows) {
  ScratchFolder folder;
  // fontSize is the first key after the byte-order mark. Were the mark not skipped, it would
  // become part of the key and the size would fall back to 20.
  rt::Files::writeText(folder / "Text/Chinese.yaml",
                       "\xEF\xBB\xBF"
                       "fontSize: 30\nmBack: x");
  language.loadLanguage("Chinese", folder / "Text/Chinese.yaml");
  language.setActiveLanguage("Chinese");
  EXPECT_EQ(language.recommendedFontSize(), 30);
  EXPECT_THROW(language.loadLanguage("French", folder / "Text/French.yaml"), qg::FileError);
  // The failed load left no dictionary behind under the name, not even an empty one, which would
  // give the text for a missing line instead.
  language.setActiveLanguage("French");
  EXPECT_EQ(language.getText("mBack"), "[Error] Language dictionary not defined.");
}

TEST_F(LanguageTest, TranslatablePicturesShowTheActiveLanguage) {
  auto picture = rt::DisplayObject::create<rt::Sprite>();
  picture->setName("title");
  auto english = rt::DisplayObject::create<rt::Sprite>();
  english->setName("captionLanguageEnglish");
  auto russian = rt::DisplayObject::create<rt::Sprite>();
  russian->setName("captionLanguageRussian");
  auto nested = rt::DisplayObject::create<rt::Sprite>();
  // The language is found anywhere in a name, here at its start and with more text behind it. This
  // sprite sits one level deeper than the others, so the whole tree has to be searched.
  nested->setName("LanguageRussian_badge");
  picture->addChild(english);
  picture->addChild(russian);
  russian->addChild(nested);
  russian->setVisible(false);
  nested->setVisible(false);

  language.setActiveLanguage("English");
  // The same picture comes back, already set for the active language. It is also remembered: the
  // next setActiveLanguage switches its captions without another call.
  EXPECT_EQ(language.makeTranslatableSprite(picture), picture);
  EXPECT_TRUE(english->visible());
  EXPECT_FALSE(russian->visible());

  language.setActiveLanguage("Russian");
  EXPECT_FALSE(english->visible());
  EXPECT_TRUE(russian->visible());
  EXPECT_TRUE(nested->visible());
  EXPECT_TRUE(picture->visible());

  // A dropped picture leaves the set.
  std::weak_ptr<rt::DisplayObject> weak = picture;
  picture.reset();
  english.reset();
  russian.reset();
  nested.reset();
  EXPECT_TRUE(weak.expired());
  language.setActiveLanguage("English");
}

TEST_F(LanguageTest, SharedInstanceAndDeviceCode) {
  Language::shared().addLanguage("English", "mBack: Back");
  Language::shared().setActiveLanguage("English");
  EXPECT_EQ(Language::shared().getText("mBack"), "Back");
  Language::resetShared();
  EXPECT_EQ(Language::shared().activeLanguage(), "");

  auto desktop = std::make_unique<rt::HeadlessDesktop>();
  // The device code is put in lower case and cut before the region, so "PT-br" is looked up as
  // "pt". It is set before the move, which hands the desktop over to the runtime.
  desktop->language = "PT-br";
  runtime().setDesktop(std::move(desktop));
  EXPECT_EQ(Language::queryCurrentLanguageCode(), "pt");
  EXPECT_EQ(Language::names.at(Language::queryCurrentLanguageCode()), "Portuguese");
  EXPECT_EQ(Language::names.size(), 10u);
}

TEST_F(LanguageTest, AKeyThatWouldExpandWithoutBoundStaysAsWritten) {
  std::string key = "k";
  for (int i = 0; i < 30; ++i) key += "{a|b}";  // 2^30 expansions
  EXPECT_EQ(qg::Language::getLineCombinations(key), std::vector<std::string>{key});
  EXPECT_TRUE(rt::Log::contains("Too many combinations"));
  EXPECT_EQ(qg::Language::getLineCombinations("x{1|2}{3|4}").size(), 4u);

  // Few expansions, but each of them long.
  const std::string part(40000, 'p');
  const std::string longKey = part + "{a|b|c|d}{a|b|c|d}";
  // Without this, the message from the first key would satisfy the check below.
  rt::Log::clearCaptured();
  EXPECT_EQ(qg::Language::getLineCombinations(longKey), std::vector<std::string>{longKey});
  EXPECT_TRUE(rt::Log::contains("Too many combinations"));
  EXPECT_EQ(qg::Language::getLineCombinations(part + "{a|b}").size(), 2u);
}

TEST_F(LanguageTest, ALineThatWouldExpandPastTheCapIsSkippedAndTheRestOfTheFileIsUsed) {
  Language language;
  language.addLanguage("English", "old: Old");
  // One 5 KB line behind 4096 expansions: 20 MB once expanded.
  const std::string eightWay = "{0|1|2|3|4|5|6|7}";
  // The long line stands between two short ones, to show that the lines before it and those after
  // it are both kept.
  language.addLanguage("English", "hello: Hello\nk" + eightWay + eightWay + eightWay + eightWay + ": " +
                                      std::string(5000, 't') + "\nzebra: Zebra\n");
  language.setActiveLanguage("English");
  EXPECT_EQ(language.getText("hello"), "Hello");
  EXPECT_EQ(language.getText("zebra"), "Zebra");
  EXPECT_FALSE(language.lineExists("k0000")) << "the one line is skipped";
  EXPECT_FALSE(language.lineExists("old")) << "the file replaced the language before";
  EXPECT_TRUE(rt::Log::contains("once expanded, more than a line may; it is skipped"));

  // Lines each within a line's cap fill the file's: those that no longer fit are skipped,
  // a short line after them still fits.
  rt::Log::clearCaptured();
  // 256 expansions of 3 KB each: 0.75 MB a line, 21 of them to the file's 16 MB.
  std::string file;
  // The 25 lines a to y have 8 * 8 * 4 = 256 keys each, so 768,000 bytes of text. Twenty-one of
  // them make 16,128,000 bytes and fit; u is the 21st letter, and v would go past the cap.
  for (char c = 'a'; c <= 'y'; ++c)
    file += c + eightWay + eightWay + "{0|1|2|3}: " + std::string(3000, 't') + "\n";
  language.addLanguage("English", file + "zz: Last\n");
  EXPECT_TRUE(language.lineExists("a000"));
  // 773 is the last expansion of the three groups, so the last line that fits is there in full and
  // not cut off part way.
  EXPECT_TRUE(language.lineExists("u773"));
  EXPECT_FALSE(language.lineExists("v000"));
  EXPECT_FALSE(language.lineExists("y773"));
  EXPECT_EQ(language.getText("zz"), "Last");
  EXPECT_TRUE(rt::Log::contains("more than a line has left; it is skipped"));
}
