#pragma once
#include <memory>

#include "export/objects/InteractiveSprite.h"

namespace qg {

class LevelNumberView;

// The level badge's model: which level the badge shows (1 to 15, the secret room's
// LEVEL_SPECIAL, or none).
class LevelNumber {
 public:
  static constexpr int LEVEL_NONE = -2;
  static constexpr int LEVEL_SPECIAL = 666;

  LevelNumber();

  const std::shared_ptr<LevelNumberView>& view() const { return _view; }
  int level() const { return _level; }
  // Fades the old level's picture out and the new one's in; the background stays.
  void setLevel(int level);

 private:
  SpritePtr pictureOf(int level) const;

  int _level = LEVEL_NONE;
  std::shared_ptr<LevelNumberView> _view;
};

}  // namespace qg
