#pragma once

namespace qg {

// Facade for platform-specific calls; the desktop needs none of them.
class Specifics {
 public:
  void goToFullscreen() {}
};

}  // namespace qg
