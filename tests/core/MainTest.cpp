/*
 * Puts Main on the stage and checks that being added, not being built, sets the platform and
 * creates the shell from the factory, and that clicked objects are logged by name. The factory and
 * the platform are static, so the fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include "core/Main.h"
#include "core/Platform.h"
#include "runtime/Sprite.h"
#include "support/RuntimeTest.h"

class MainTest : public RuntimeTest {
 protected:
  void TearDown() override {
    qg::Main::setShellFactory(nullptr);
    qg::Platform::resetForTests();
    RuntimeTest::TearDown();
  }
};

TEST_F(MainTest, StartsOnceOnStage) {
  int shells = 0;
  qg::Main::setShellFactory([&] {
    ++shells;
    auto shell = rt::DisplayObject::create<rt::Sprite>();
    shell->setName("AppShell");
    return shell;
  });
  auto main = rt::DisplayObject::create<qg::Main>();
  EXPECT_EQ(shells, 0);
  EXPECT_EQ(qg::Platform::platform(), "");

  stage().addChild(main);
  EXPECT_EQ(shells, 1);
  EXPECT_TRUE(qg::Platform::isGooglePlay());
  EXPECT_EQ(stage().color(), 0u);
  ASSERT_EQ(main->numChildren(), 1);
  EXPECT_EQ(main->getChildAt(0)->name(), "AppShell");

  // Returning to the stage announces the addition a second time, but start-up must not repeat, or
  // a second shell would be created.
  stage().removeChild(main);
  stage().addChild(main);
  EXPECT_EQ(shells, 1);
}

TEST_F(MainTest, LogsTheNameOfEveryClickedObject) {
  qg::Main::setShellFactory([] {
    auto button = rt::DisplayObject::create<rt::Sprite>();
    button->setName("playButton");
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 50, 50);
    return button;
  });
  auto main = rt::DisplayObject::create<qg::Main>();
  stage().addChild(main);
  rt::Log::clearCaptured();
  // The first point lies inside the 50 by 50 button. The second hits no child, so the stage itself
  // is the target.
  stage().mouseUp(10, 10);
  stage().mouseUp(500, 500);
  EXPECT_EQ(rt::Log::captured(), (std::vector<std::string>{"playButton", "stage"}));
}
