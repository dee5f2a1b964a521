/*
 * Checks the choice of platform and the folder against which data paths are resolved. init takes
 * one of four names and, optionally, other folder names. Data beside the executable marks an
 * installed build; without it the paths lead to Assets/Data two levels up. Both answers are static
 * state, so the fixture resets them around each test and installs a temporary desktop before any
 * lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/AssertionError.h"
#include "core/Platform.h"
#include "runtime/Files.h"
#include "support/RuntimeTest.h"
#include "util/ScratchFolder.h"

using qg::Platform;

class PlatformTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Platform::resetForTests();
    // install/ sits two levels down, so Assets/ lies beside it in the grandparent.
    _desktop = &installTemporaryDesktop(folder);
    _desktop->install = folder / "build/bin";
    // Created without a Data folder, so a test starts as a development tree unless it adds one
    // before the first lookup.
    rt::Files::createDirectories(_desktop->install);
  }
  void TearDown() override {
    Platform::resetForTests();
    rt::Runtime::resetServices();
    RuntimeTest::TearDown();
  }
  ScratchFolder folder;
  rt::HeadlessDesktop* _desktop = nullptr;
};

TEST_F(PlatformTest, TheFourPlatformsAndTheirPredicates) {
  struct Case {
    const char* platform;
    bool googlePlay, amazon, appStore, android;
  };
  const Case cases[] = {{"Test", false, false, false, false},
                        {"GooglePlay", true, false, false, true},
                        {"Amazon", false, true, false, true},
                        {"AppStore", false, false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    // Repeated init calls are allowed, and each replaces the platform before it. Android covers
    // both GooglePlay and Amazon.
    Platform::init(c.platform);
    EXPECT_EQ(Platform::platform(), c.platform);
    EXPECT_EQ(Platform::isGooglePlay(), c.googlePlay);
    EXPECT_EQ(Platform::isAmazon(), c.amazon);
    EXPECT_EQ(Platform::isAppStore(), c.appStore);
    EXPECT_EQ(Platform::isAndroid(), c.android);
  }
}

TEST_F(PlatformTest, AnUnknownPlatformIsRefused) {
  try {
    // Names are compared with their case, so this differs from "GooglePlay".
    Platform::init("googleplay");
    FAIL() << "accepted";
  } catch (const qg::AssertionError& error) {
    EXPECT_STREQ(error.what(), "Platform is not correct.");
  }
  // Swapping works even though init has just refused a name.
  Platform::swapPlatform("Amazon");
  EXPECT_TRUE(Platform::isAmazon());
}

TEST_F(PlatformTest, AnInstalledBuildUsesDataBesideTheExecutable) {
  // Data has to exist before the first lookup, since the kind of environment is not worked out
  // again.
  rt::Files::createDirectories(_desktop->install + "/Data/Text");
  rt::Files::writeText(_desktop->install + "/Data/Text/English.yaml", "fontSize: 20");
  Platform::init(Platform::TEST);
  EXPECT_FALSE(Platform::isDevelopmentEnvironment());
  EXPECT_EQ(Platform::resolvePath("Text/English.yaml"), _desktop->install + "/Data/Text/English.yaml");
  EXPECT_TRUE(Platform::fileExists("Text/English.yaml"));
  EXPECT_FALSE(Platform::fileExists("Text/French.yaml"));
}

TEST_F(PlatformTest, ADevelopmentTreeUsesAssetsInTheGrandparent) {
  Platform::init(Platform::TEST);
  EXPECT_TRUE(Platform::isDevelopmentEnvironment());
  EXPECT_EQ(Platform::resolvePath("Text/English.yaml"), folder / "Assets/Data/Text/English.yaml");
  // The answer is kept even when the folder appears later.
  rt::Files::createDirectories(_desktop->install + "/Data");
  EXPECT_TRUE(Platform::isDevelopmentEnvironment());
  EXPECT_EQ(Platform::virtualApplicationDirectory(), folder / "Assets/Data");
}

TEST_F(PlatformTest, CustomPathsAreUsed) {
  // The path is taken from the install folder: build/bin/.. is build, which gives
  // build/assets-dev. The trailing slash must not be doubled when Content is joined on.
  Platform::init(Platform::TEST, "../assets-dev/", "Content");
  EXPECT_EQ(Platform::virtualApplicationDirectory(), folder / "build/assets-dev/Content");
}
