#pragma once
#include <string>

namespace qg {

// The headless game a walk (or a test) runs in: the SDL services that need no display,
// the Data/ folder of the build, a 960 x 640 screen, the rooms registered and the game
// started.
class WalkSetup {
 public:
  // dataParent: the folder that holds Data/ (default: the executable's folder).
  static void prepare(const std::string& dataParent = "");
  static void finish();
};

}  // namespace qg
