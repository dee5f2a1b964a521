#include "runtime/sdl/DesktopMain.h"

#include <cstdio>

#include "runtime/Runtime.h"
#include "runtime/sdl/DesktopApp.h"

namespace rt::sdl {

int runDesktop(int argc, char** argv, const DesktopGame& game) {
  DesktopApp app(argc, argv);
  const AppOptions& options = app.options();
  if (!options.errors.empty()) {
    for (const auto& e : options.errors) std::fprintf(stderr, "quelmgate2: %s\n", e.c_str());
    std::fprintf(stderr, "%s", AppOptions::usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", AppOptions::usage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("quelmgate2 %s\n", game.version.c_str());
    return 0;
  }
  const int status = app.run([&](Stage& stage) { game.build(stage, options); }, game.canStart);
  // Quit, a closed window or a stop signal: what the game handed the writer goes to the
  // disk before the program ends.
  Runtime::get().fileWriter().flush();
  return status;
}

}  // namespace rt::sdl
