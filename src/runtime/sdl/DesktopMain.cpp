#include "runtime/sdl/DesktopMain.h"

#include "runtime/Runtime.h"
#include "runtime/sdl/DesktopApp.h"

namespace rt::sdl {

int runDesktop(int argc, char** argv,
               const std::function<void(Stage& stage, const std::vector<std::string>& gameOptions)>& build) {
  DesktopApp app(argc, argv);
  const auto extra = app.options().extra;
  const int status = app.run([&](Stage& stage) { build(stage, extra); });
  // Quit, a closed window or a stop signal: what the game handed the writer goes to the
  // disk before the program ends.
  Runtime::get().fileWriter().flush();
  return status;
}

}  // namespace rt::sdl
