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
  // Makes the game speak the language of that line file (Text/NAME.yaml); false, and
  // the language unchanged, when the game has no such file.
  static bool useLanguage(const std::string& name);
  static void finish();
};

}  // namespace qg
