#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/Stage.h"
#include "runtime/sdl/AppOptions.h"

namespace rt::sdl {

// The desktop program without SDL in sight: reads the command line (--help and
// --version answer and quit, a wrong one prints the usage and exits 2), asks the game
// whether it can start, opens the window, calls build with the stage and the options,
// and runs the frame loop until the application exits. Returns the exit code.
struct DesktopGame {
  std::string version;  // what --version prints
  // Asked once the services run, before the window opens: false ends the program with
  // exit status 1 (it says why itself).
  std::function<bool()> canStart;
  std::function<void(Stage& stage, const AppOptions& options)> build;
};
int runDesktop(int argc, char** argv, const DesktopGame& game);

}  // namespace rt::sdl
