/*
 * Applies configuration texts, directly through applyText or from files through init, and checks
 * how values are converted, what happens to unusable entries and which source wins. init reads
 * Data/Configuration.yaml from the install folder first and then a file in the home folder, so the
 * later one overrides. The settings are static and outlive a test, so the fixture restores the
 * defaults before and after each one. Both folders lie in a scratch folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Configuration.h"
#include "core/Platform.h"
#include "runtime/Files.h"
#include "support/RuntimeTest.h"
#include "util/ScratchFolder.h"

using qg::Configuration;

class ConfigurationTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Configuration::resetToDefaults();
    qg::Platform::resetForTests();
    _desktop = &installTemporaryDesktop(folder);
    // Platform looks for Data beside the executable and keeps its first answer. The folder must
    // therefore exist before that lookup, or the project file would be sought under Assets
    // instead.
    rt::Files::createDirectories(_desktop->install + "/Data");
    qg::Platform::init(qg::Platform::TEST);
  }
  void TearDown() override {
    Configuration::resetToDefaults();
    qg::Platform::resetForTests();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  void writeProjectFile(const std::string& text) {
    rt::Files::writeText(_desktop->install + "/Data/Configuration.yaml", text);
  }
  void writeUserFile(const std::string& text) {
    rt::Files::writeText(_desktop->home + "/.corvel_escape_rc", text);
  }

  ScratchFolder folder;
  rt::HeadlessDesktop* _desktop = nullptr;
};

TEST_F(ConfigurationTest, DefaultsAndDerivedSettings) {
  EXPECT_EQ(Configuration::sceneWidth, 860);
  EXPECT_EQ(Configuration::screenWidth, -1);
  EXPECT_EQ(Configuration::contentWidthNoInventory, 1136);
  EXPECT_EQ(Configuration::levelDisplayWidth, 100);
  EXPECT_EQ(Configuration::actorHeight, 252);
  EXPECT_EQ(Configuration::soundGroup, "Sound");
  EXPECT_FALSE(Configuration::expensiveAnimation);
  EXPECT_TRUE(Configuration::lowCostAnimation);
}

TEST_F(ConfigurationTest, ValuesAreConvertedToTheSettingsType) {
  struct Case {
    const char* line;
    int sceneWidth;
  };
  // Fractions are cut toward zero, so -900.7 gives -900. Text that is no number gives 0, and so
  // does a number outside the int range: 3000000000 is above 2147483647.
  const Case cases[] = {
      {"sceneWidth: \"900\"", 900}, {"sceneWidth: 900", 900},      {"sceneWidth: 900.7", 900},
      {"sceneWidth: -900.7", -900}, {"sceneWidth: wide", 0},       {"sceneWidth: true", 1},
      {"sceneWidth: false", 0},     {"sceneWidth: 1e3", 1000},     {"sceneWidth: 1e12", 0},
      {"sceneWidth: inf", 0},       {"sceneWidth: 3000000000", 0}, {"sceneWidth:", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // No row expects 5, so a result of 0 shows that the line wrote 0 and was not skipped.
    Configuration::sceneWidth = 5;
    Configuration::applyText(c.line);
    EXPECT_EQ(Configuration::sceneWidth, c.sceneWidth);
  }
  EXPECT_TRUE(rt::Log::contains("sceneWidth"));

  // A text setting takes the characters as written, even where they look like a number or a
  // boolean.
  Configuration::applyText("musicGroup: 12\nsoundGroup: true\n");
  EXPECT_EQ(Configuration::musicGroup, "12");
  EXPECT_EQ(Configuration::soundGroup, "true");
}

TEST_F(ConfigurationTest, ABooleanKeepsItsValueForOtherTexts) {
  Configuration::applyText("reserveAdArea: false\nexpensiveAnimation: \"true\"");
  EXPECT_FALSE(Configuration::reserveAdArea);
  EXPECT_TRUE(Configuration::expensiveAnimation);
  // From here both settings hold the opposite of what "yes" and "0" might suggest, so a conversion
  // would show. Clearing the log ties the two messages to the second text.
  rt::Log::clearCaptured();
  Configuration::applyText("reserveAdArea: yes\nlowCostAnimation: 0");
  EXPECT_FALSE(Configuration::reserveAdArea);
  EXPECT_TRUE(Configuration::lowCostAnimation);
  EXPECT_TRUE(rt::Log::contains("reserveAdArea"));
  EXPECT_TRUE(rt::Log::contains("lowCostAnimation"));
}

TEST_F(ConfigurationTest, AnUnknownKeyIsLoggedAndSkipped) {
  // The first key is misspelt and matches no setting; the line after it is still applied.
  Configuration::applyText("sceneWidht: 900\nsceneHeight: 600");
  EXPECT_TRUE(rt::Log::contains("sceneWidht : Not found in the Configuration class!"));
  EXPECT_EQ(Configuration::sceneWidth, 860);
  EXPECT_EQ(Configuration::sceneHeight, 600);
}

// Derived settings are worked out from the default values and not again on reading: itemHeight
// changes, yet actorHeight stays 252. A file that needs another value has to set the derived key
// itself.
TEST_F(ConfigurationTest, DerivedSettingsDoNotFollowTheirSources) {
  Configuration::applyText("itemHeight: 100\ncontentWidth: 2000");
  EXPECT_EQ(Configuration::itemHeight, 100);
  EXPECT_EQ(Configuration::actorHeight, 252);
  EXPECT_EQ(Configuration::contentWidthNoInventory, 1136);
  Configuration::applyText("actorHeight: 300");
  EXPECT_EQ(Configuration::actorHeight, 300);
}

TEST_F(ConfigurationTest, InitAppliesTheProjectFileThenTheUserFile) {
  // sceneWidth goes from 860 to 900 and then 910, while debugSoundMessages, absent from the user
  // file, keeps the project file's value.
  writeProjectFile(
      "# project settings\nexpensiveAnimation: false\nsceneWidth: 900\ndebugSoundMessages: true\n");
  writeUserFile("expensiveAnimation: true\nsceneWidth: 910\n");
  Configuration::init();
  EXPECT_TRUE(Configuration::expensiveAnimation);
  EXPECT_EQ(Configuration::sceneWidth, 910);
  EXPECT_TRUE(Configuration::debugSoundMessages);
}

TEST_F(ConfigurationTest, InitWithoutFilesChangesNothing) {
  Configuration::init();
  EXPECT_EQ(Configuration::sceneWidth, 860);
  // A missing file is a normal case and leaves no log line, unlike one that exists but cannot be
  // read.
  EXPECT_TRUE(rt::Log::captured().empty());
}

TEST_F(ConfigurationTest, AnUnreadableFileIsLoggedAndSkipped) {
  rt::Files::createDirectories(_desktop->home + "/.corvel_escape_rc");  // a folder, not a file
  writeProjectFile("sceneWidth: 900");
  EXPECT_NO_THROW(Configuration::init());
  EXPECT_EQ(Configuration::sceneWidth, 900);
  EXPECT_TRUE(rt::Log::contains(".corvel_escape_rc"));
}
