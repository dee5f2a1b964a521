#include "runtime/sdl/DesktopMain.h"

#include "runtime/sdl/DesktopApp.h"

namespace rt::sdl {

int runDesktop(int argc, char** argv,
               const std::function<void(Stage& stage, const std::vector<std::string>& gameOptions)>& build) {
  DesktopApp app(argc, argv);
  const auto extra = app.options().extra;
  return app.run([&](Stage& stage) { build(stage, extra); });
}

}  // namespace rt::sdl
