// The desktop entry: the window and its services, then the game's entry object on the
// stage. The game's own options are the shell's (AppShellOptions::fromArguments).
#include "core/Main.h"

#include <string>
#include <vector>

#include "bridge/NativeBridge.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/sdl/DesktopMain.h"
#include "shell/AppShell.h"

int main(int argc, char** argv) {
  return rt::sdl::runDesktop(argc, argv, [](rt::Stage& stage, const std::vector<std::string>& args) {
    auto options = qg::AppShellOptions::fromArguments(args);
    // On the desktop the publisher SDK is our own stand-in.
    rt::NativeExtension::registerExtension(qg::NativeBridge::packageName,
                                           [] { return std::make_shared<rt::DesktopNativeSide>(); });
    qg::Main::setShellFactory([options] { return std::make_shared<qg::AppShell>(options); });
    stage.addChild(std::make_shared<qg::Main>());
  });
}
