/*
 * Builds each level's hidden picture, deriving the image name from the number: level 7 uses
 * "Level7" at the given position.
 */
#include "escapes/objects/LevelNumberView.h"

#include <string>

namespace qg {

LevelNumberView::LevelNumberView(IPackagePtr packageBacking)
    : Document("LevelNumberView", std::move(packageBacking)) {}

ObjectSpec<InteractiveSprite> LevelNumberView::digit(const char* name, int level, double x, double y) {
  auto digit = sprite(name);
  digit.image("Level" + std::to_string(level)).at(x, y).hidden();
  return digit;
}

}  // namespace qg
