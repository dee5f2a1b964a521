#pragma once
// A shell on the stage with the game's files in a storage folder of its own, driven
// through the real click path.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "WalkSetup.h"
#include "core/Platform.h"
#include "export/objects/InteractiveSprite.h"
#include "language/Language.h"
#include "moreGames/GameIconManager.h"
#include "newCapability/FreeTip.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "shell/AppShell.h"

namespace qg::test {

// The languages whose line files ship.
inline constexpr std::array<const char*, 7> SHIPPED_LANGUAGES = {
    "English", "Chinese", "Croatian", "Japanese", "Korean", "Portuguese", "Russian"};

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* test = ::testing::UnitTest::GetInstance();
    storage = std::filesystem::temp_directory_path() /
              ("qg-shell-" + std::to_string(test->random_seed()) + "-" + test->current_test_info()->name());
    std::filesystem::remove_all(storage);
    WalkSetup::prepare(QG_BINARY_DIR, storage.string());
    rt::Log::startCapture();
  }
  void TearDown() override {
    shell.reset();
    GameIconManager::resetShared();
    FreeTip::_init.reset();
    rt::Log::stopCapture();
    WalkSetup::finish();
    std::filesystem::remove_all(storage);
  }

  void put(AppShell::Options options) {
    shell = std::make_shared<AppShell>(options);
    rt::Runtime::get().stage().addChild(shell);
  }
  void stop() {
    rt::Runtime::get().stage().removeChild(shell);
    shell.reset();
  }
  void settle(int frames = 20) {
    for (int i = 0; i < frames; ++i) rt::Runtime::get().advance(50);
    writesDone();
  }
  // The saves handed over are on the disk, and what their reports set going (a finished
  // room's save removed once its finish is written) is done too.
  void writesDone() {
    rt::Runtime::get().fileWriter().flush();
    rt::Runtime::get().fileWriter().flush();
  }
  // A press and release at the centre of the object's click region, which must be
  // taken by the object itself, or by `expected` where a button's picture is clicked.
  void click(const rt::DisplayObjectPtr& target, const rt::DisplayObject* expected = nullptr) {
    pressAndRelease(target, expected);
    settle();
  }
  // The same without the frames after it: what the press itself did.
  void pressAndRelease(const rt::DisplayObjectPtr& target, const rt::DisplayObject* expected = nullptr) {
    ASSERT_TRUE(target);
    auto& stage = rt::Runtime::get().stage();
    auto sprite = std::dynamic_pointer_cast<InteractiveSprite>(target);
    auto area = sprite ? sprite->hitArea() : nullptr;
    auto r = (area ? *area : *target).getBounds(&stage);
    ASSERT_FALSE(r.isEmpty()) << target->name() << " has no click region";
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    ASSERT_EQ(stage.hitTest({x, y}), expected ? expected : target.get())
        << target->name() << " does not take the click";
    stage.mouseDown(x, y);
    stage.mouseUp(x, y);
  }
  // The screen as the window shows it, into build/screens/NAME.png for a person to look at.
  void shoot(const std::string& name) {
    std::filesystem::create_directories(std::string(QG_BINARY_DIR) + "/screens");
    auto image = rt::sdl::SdlRasterizer::drawStage(rt::Runtime::get().stage());
    ASSERT_TRUE(image);
    auto png = rt::sdl::SdlImageCodec().encodePng(*image);
    EXPECT_TRUE(rt::Files::writeBytes(std::string(QG_BINARY_DIR) + "/screens/" + name + ".png", png));
  }

  // Every shipped line file loaded (before the shell starts), so that the pictures built
  // from then on carry their words in each, and only the active one's may show.
  void loadEveryLanguage() {
    for (const char* language : SHIPPED_LANGUAGES)
      Language::shared().loadLanguage(language,
                                      Platform::resolvePath(std::string("Text/") + language + ".yaml"));
  }
  // The device prefers the language, so the game starts in it, as a player's would.
  static void deviceSpeaks(const std::string& language) {
    auto* desktop = dynamic_cast<rt::HeadlessDesktop*>(&rt::Runtime::get().desktop());
    ASSERT_TRUE(desktop);
    for (const auto& [code, name] : Language::names)
      if (name == language) desktop->language = code;
  }
  // The pictures' words that show on the stage are all of this language, and some show.
  void expectWordsIn(const std::string& language) {
    int shown = 0;
    expectWordsIn(rt::Runtime::get().stage(), "wordsLanguage" + language, shown);
    EXPECT_GT(shown, 0) << "no words show";
  }

  std::filesystem::path storage;
  std::shared_ptr<AppShell> shell;

 private:
  static void expectWordsIn(const rt::DisplayObject& node, const std::string& part, int& shown) {
    if (!node.visible()) return;
    if (node.name().rfind("wordsLanguage", 0) == 0) {
      EXPECT_EQ(node.name(), part);
      ++shown;
    }
    for (const auto& child : node.children()) expectWordsIn(*child, part, shown);
  }
};

}  // namespace qg::test
