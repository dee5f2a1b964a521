#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/Stage.h"

namespace rt::sdl {

// The desktop program without SDL in sight: opens the window, calls build with the
// stage and the options the backend does not know itself (e.g. "--room", "3"), and
// runs the frame loop until the application exits. Returns the exit code.
int runDesktop(int argc, char** argv,
               const std::function<void(Stage& stage, const std::vector<std::string>& gameOptions)>& build);

}  // namespace rt::sdl
