#pragma once
#include <string>

namespace qg {

// The headless game a walk (or a test) runs in: the SDL services that need no display,
// the Data/ folder of the build, a 960 x 640 screen, the rooms registered and the game
// started.
class WalkSetup {
 public:
  // dataParent: the folder that holds Data/ (default: the executable's folder);
  // storage: where saves go.
  static void prepare(const std::string& dataParent = "",
                      const std::string& storage = "/tmp/quelmgate2-walk");
  static void finish();
};

}  // namespace qg
