#pragma once
#include "export/Document.h"

namespace qg {

// The advice notice: the screen dimmed under one picture, then a second in its place.
class GameAdviceScreen : public Document {
 public:
  explicit GameAdviceScreen(IPackagePtr package = nullptr)
      : Document("GameAdviceScreen", std::move(package)) {}

  SpritePtr background = picture("background").asset("_ShadeBackground").size(1036, 720).alpha(0.7);
  SpritePtr gameAdvice = picture("gameAdvice").asset("gameAdvice").at(368, 280).size(300, 160);
  SpritePtr gameCode = picture("gameCode").asset("gameCode").at(368, 280).size(300, 160).hidden();
};

}  // namespace qg
