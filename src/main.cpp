// The desktop entry: the window and its services, then the game's entry object on the
// stage. Game options: --room N starts room N (666 the secret room), --debug turns on
// the developer facilities.
#include "core/Main.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/NativeBridge.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/sdl/DesktopMain.h"
#include "shell/AppShell.h"

namespace {

qg::AppShell::Options shellOptions(const std::vector<std::string>& args) {
  qg::AppShell::Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--room" && i + 1 < args.size()) {
      char* end = nullptr;
      long n = std::strtol(args[i + 1].c_str(), &end, 10);
      if (end && *end == '\0' && n > 0 && n < 1000)
        options.firstRoom = int(n);
      else
        rt::Log::write("Ignored --room " + args[i + 1] + ": not a room number");
      ++i;
    } else if (args[i] == "--debug") {
      rt::Runtime::get().setDebugger(true);
    } else {
      rt::Log::write("Ignored the option " + args[i]);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  return rt::sdl::runDesktop(argc, argv, [](rt::Stage& stage, const std::vector<std::string>& args) {
    auto options = shellOptions(args);
    // On the desktop the publisher SDK is our own stand-in.
    rt::NativeExtension::registerExtension(qg::NativeBridge::packageName,
                                           [] { return std::make_shared<rt::DesktopNativeSide>(); });
    qg::Main::setShellFactory([options] { return std::make_shared<qg::AppShell>(options); });
    stage.addChild(std::make_shared<qg::Main>());
  });
}
