#pragma once
// A shell on the stage with the game's files, driven through the real click path.
#include <gtest/gtest.h>

#include <filesystem>

#include "WalkSetup.h"
#include "escapes/Actor.h"
#include "escapes/Room.h"
#include "escapes/objects/OverlayView.h"
#include "moreGames/GameIconManager.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "screens/LevelButtonView.h"
#include "shell/AppShell.h"

namespace qg::test {

namespace fs = std::filesystem;
using Screen = AppShell::Screen;

class MenuFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storage = fs::temp_directory_path() /
              ("qg-menus-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(storage);
    WalkSetup::prepare(QG_BINARY_DIR, storage.string());
    rt::Log::startCapture();
  }
  void TearDown() override {
    shell.reset();
    GameIconManager::resetShared();
    rt::Log::stopCapture();
    WalkSetup::finish();
    fs::remove_all(storage);
  }

  void start(AppShell::Options options = AppShell::Options()) {
    shell = std::make_shared<AppShell>(options);
    rt::Runtime::get().stage().addChild(shell);
    settle();
    ASSERT_NE(shell->screen(), Screen::NONE);
  }
  void stop() {
    rt::Runtime::get().stage().removeChild(shell);
    shell.reset();
  }
  void settle() {
    for (int i = 0; i < 20; ++i) rt::Runtime::get().advance(50);
  }
  // A press and release at the centre of the button, which must be what takes it.
  void click(const rt::DisplayObjectPtr& button, const std::string& label) {
    ASSERT_TRUE(button) << label;
    auto& stage = rt::Runtime::get().stage();
    auto sprite = std::dynamic_pointer_cast<InteractiveSprite>(button);
    auto area = sprite ? sprite->hitArea() : nullptr;
    auto r = (area ? *area : *button).getBounds(&stage);
    ASSERT_FALSE(r.isEmpty()) << label << " has no click region";
    const double x = r.x + r.width / 2, y = r.y + r.height / 2;
    ASSERT_EQ(stage.hitTest({x, y}), button.get()) << label << " does not take the click";
    stage.mouseDown(x, y);
    stage.mouseUp(x, y);
    settle();
  }
  // A button by the name the table gives: a screen object, "slotN" (a level button),
  // "menu" (the room's Menu button) or "tap" (the companion's box).
  void press(const std::string& name) {
    if (name.rfind("slot", 0) == 0) {
      const size_t slot = size_t(std::stoi(name.substr(4)) - 1);
      ASSERT_LT(slot, shell->levelButtons().size());
      return click(shell->levelButtons()[slot]->icons, name);
    }
    if (name == "menu") return click(shell->overlay() ? shell->overlay()->buttonMenu : nullptr, name);
    if (name == "tap") return click(shell->room()->actor()->background(), name);
    ASSERT_TRUE(shell->screenDocument()) << name;
    click(shell->screenDocument()->object(name), name);
  }
  std::vector<uint8_t> replay() const {
    return shell->room() ? shell->room()->replay() : std::vector<uint8_t>{};
  }
  rt::RecordingSoundManager& sounds() {
    return static_cast<rt::RecordingSoundManager&>(rt::Runtime::get().sound());
  }
  void writePlayerState(const std::string& finished) {
    ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(),
                                     "diamonds: \"\"\nfinished: \"" + finished + "\"\n"));
  }

  // The screen as the window shows it, into build/screens/NAME.png for a person to look at.
  void shoot(const std::string& name) {
    fs::create_directories(std::string(QG_BINARY_DIR) + "/screens");
    auto image = rt::sdl::SdlRasterizer::drawStage(rt::Runtime::get().stage());
    ASSERT_TRUE(image);
    auto png = rt::sdl::SdlImageCodec().encodePng(*image);
    EXPECT_TRUE(rt::Files::writeBytes(std::string(QG_BINARY_DIR) + "/screens/" + name + ".png", png));
  }

  fs::path storage;
  std::shared_ptr<AppShell> shell;
};

}  // namespace qg::test
