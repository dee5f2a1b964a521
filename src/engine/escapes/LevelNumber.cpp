/*
 * Switches the level badge's pictures: the old level's goes off before the new one's comes on,
 * both found by one lookup.
 */
#include "escapes/LevelNumber.h"

#include <string>

#include "escapes/objects/LevelNumberView.h"
#include "runtime/Log.h"

namespace qg {

LevelNumber::LevelNumber() : _view(std::make_shared<LevelNumberView>()) {}

void LevelNumber::setLevel(int level) {
  if (auto old = pictureOf(_level)) old->setEnabled(false);
  _level = level;
  auto picture = pictureOf(level);
  if (picture) {
    picture->setEnabled(true);
  } else if (level != LEVEL_NONE) {
    rt::Log::write("NOTE(Varnek): The level badge has no picture for level " + std::to_string(level) + ".");
  }
}

SpritePtr LevelNumber::pictureOf(int level) const {
  if (level == LEVEL_SPECIAL) return _view->nSpecial;
  const auto& pictures = _view->nCollection;
  // Levels count from 1, so level 3 is pictures[2]; LEVEL_NONE, being -2, ends here as null.
  if (level < 1 || level > static_cast<int>(pictures.size())) return nullptr;
  return pictures[level - 1];
}

}  // namespace qg
