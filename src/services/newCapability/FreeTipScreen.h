#pragma once
#include "export/Document.h"
#include "game/GameSkin.h"

namespace qg {

// The free-tip notice: one picture under the in-room help button and one under the
// answers button, both hidden until the notice shows one. It lays out on the screen
// itself, scaled as the skin scales the buttons, so the skin must have placed the
// room's answers button first. Its objects count from 1.
class FreeTipScreen : public Document {
 public:
  // The answers button stands 270 scaled pixels from the screen's right edge: a notice
  // under it as wide as that would reach the edge, so both keep a margin.
  static constexpr double NOTICE_WIDTH = 260, NOTICE_HEIGHT = 60;

  explicit FreeTipScreen(IPackagePtr package = nullptr) : Document("FreeTipScreen", std::move(package)) {
    _game_font1->setScale(_scale);
    _game_font2->setScale(_scale);
  }

 private:
  double _scale = GameSkin::calculateGeneralScale();
  int _firstIndex = skipIndexes(1);

 public:
  SpritePtr _game_font1 =
      picture("_game_font1").asset("_Game_font1").at(0, top()).size(NOTICE_WIDTH, NOTICE_HEIGHT).hidden();
  SpritePtr _game_font2 = picture("_game_font2")
                              .asset("_Game_font2")
                              .at(GameSkin::_game_font2_X, top())
                              .size(NOTICE_WIDTH, NOTICE_HEIGHT)
                              .hidden();

 private:
  // 86 scaled pixels below the buttons, which stand at y 5.
  double top() const { return 86 * _scale + 5; }
};

}  // namespace qg
