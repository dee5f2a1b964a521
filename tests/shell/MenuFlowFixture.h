#pragma once
// The menus driven by the names of their buttons.
#include "ShellFixture.h"
#include "escapes/Actor.h"
#include "escapes/Room.h"
#include "escapes/objects/OverlayView.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "screens/LevelButtonView.h"

namespace qg::test {

namespace fs = std::filesystem;
using Screen = AppShell::Screen;

class MenuFlowTest : public ShellFixture {
 protected:
  void start(AppShell::Options options = AppShell::Options()) {
    put(options);
    settle();
    ASSERT_NE(shell->screen(), Screen::NONE);
  }
  // A button by the name the table gives: a screen object, "slotN" (a level button),
  // "menu" (the room's Menu button) or "tap" (the companion's box).
  void press(const std::string& name) {
    if (name.rfind("slot", 0) == 0) {
      const size_t slot = size_t(std::stoi(name.substr(4)) - 1);
      ASSERT_LT(slot, shell->levelButtons().size());
      return click(shell->levelButtons()[slot]->icons);
    }
    if (name == "menu") return click(shell->overlay() ? shell->overlay()->buttonMenu : nullptr);
    if (name == "tap") return click(shell->room()->actor()->background());
    ASSERT_TRUE(shell->screenDocument()) << name;
    click(shell->screenDocument()->object(name));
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
};

}  // namespace qg::test
