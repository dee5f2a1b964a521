#pragma once
#include "export/Document.h"

namespace qg {

// The door screen and the tease show the fifteen diamonds at the same places: one row
// along the top, above the door, each hidden until the shell shows the found ones.
class DiamondScreen : public Document {
 public:
  static constexpr double SIZE = 56;
  // The diamond with id k (0 to 14).
  static constexpr double x(int k) { return 56 + 62 * k; }
  static constexpr double y(int) { return 24; }
  // Shown diamonds are not quite opaque.
  static constexpr double ALPHA = 194.0 / 255;

 protected:
  using Document::Document;

  ObjectSpec<InteractiveSprite> diamond(const char* name, int k) {
    auto object = picture(name);
    object.at(x(k), y(k)).size(SIZE, SIZE).alpha(ALPHA).hidden();
    return object;
  }
};

}  // namespace qg
