#include <gtest/gtest.h>

#include <string>

#include "game/GameMainFixture.h"
#include "language/Language.h"

using qg::GameMain;
using qg::Language;

namespace {

class GameMainInitTest : public GameMainFixture {
 protected:
  void SetUp() override {
    GameMainFixture::SetUp();
    writeAsset("Text/English.yaml", "hello: Hello\n");
    writeAsset("Text/Croatian.yaml", "hello: Bok\n");
  }
};

TEST_F(GameMainInitTest, DeviceLanguageWithLinesElseEnglish) {
  struct Case {
    std::string device, active, hello;
  };
  const std::vector<Case> cases = {
      {"en", "English", "Hello"},
      {"hr", "Croatian", "Bok"},
      {"xx", "English", "Hello"},  // not in the language table
      {"fr", "English", "Hello"},  // in the table, but the game has no French lines
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    Language::resetShared();
    desktop->language = c.device;
    GameMain::init();
    EXPECT_EQ(Language::shared().activeLanguage(), c.active);
    EXPECT_EQ(Language::shared().getText("hello"), c.hello);
  }
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): can't load the language French"));
}

TEST_F(GameMainInitTest, WithoutAnyLineFileStartUpGoesOnWithoutLanguage) {
  std::filesystem::remove(assets() + "/Text/English.yaml");
  desktop->language = "fr";
  GameMain::init();
  EXPECT_TRUE(Language::shared().activeLanguage().empty());
  EXPECT_EQ(Language::shared().getText("hello"), Language::ERROR_NOT_SET);
}

// A line file whose keys expand to more than the game can hold keeps the lines that fit:
// the device's language stays, and only the lines past the cap are missing.
TEST_F(GameMainInitTest, ALineFileThatExpandsPastItsCapKeepsTheLinesThatFit) {
  const std::string text(4000, 'x');
  std::string data = "hello: Bok\n";
  for (int i = 0; i < 80; ++i)
    data += "k" + std::to_string(i) + "{0|1|2|3|4|5|6|7}{0|1|2|3|4|5|6|7}: " + text + "\n";
  writeAsset("Text/Croatian.yaml", data);  // 320 KB that would take 80 MB
  desktop->language = "hr";
  GameMain::init();
  EXPECT_EQ(Language::shared().activeLanguage(), "Croatian");
  EXPECT_EQ(Language::shared().getText("hello"), "Bok");
  int kept = 0;
  for (int i = 0; i < 80; ++i) kept += Language::shared().lineExists("k" + std::to_string(i) + "77");
  EXPECT_EQ(kept, 64) << "as many as the 16 MB take";
  EXPECT_TRUE(rt::Log::contains("more than a line has left; it is skipped"));
}

}  // namespace
