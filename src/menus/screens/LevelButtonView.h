#pragma once
#include "export/Document.h"

namespace qg {

// The button of one room on the level select: the sixteen room icons lie on each
// other in `icons` (the shell shows one), with the lock and finished marks above.
class LevelButtonView : public Document {
 public:
  explicit LevelButtonView(IPackagePtr package = nullptr) : Document("LevelButtonView", std::move(package)) {}

  static constexpr int WIDTH = 220;
  static constexpr int HEIGHT = 280;

  SpritePtr icons = dummy("icons").interactive();
  // Descending: the icon of level N has index 17 - N.
  SpritePtr icons_level16 = icon("icons_level16");
  SpritePtr icons_level15 = icon("icons_level15");
  SpritePtr icons_level14 = icon("icons_level14");
  SpritePtr icons_level13 = icon("icons_level13");
  SpritePtr icons_level12 = icon("icons_level12");
  SpritePtr icons_level11 = icon("icons_level11");
  SpritePtr icons_level10 = icon("icons_level10");
  SpritePtr icons_level9 = icon("icons_level9");
  SpritePtr icons_level8 = icon("icons_level8");
  SpritePtr icons_level7 = icon("icons_level7");
  SpritePtr icons_level6 = icon("icons_level6");
  SpritePtr icons_level5 = icon("icons_level5");
  SpritePtr icons_level4 = icon("icons_level4");
  SpritePtr icons_level3 = icon("icons_level3");
  SpritePtr icons_level2 = icon("icons_level2");
  SpritePtr icons_level1 = icon("icons_level1");
  // Made after the listed objects: outside allObjects, above the icons.
  SpritePtr lock = picture("lock").asset("_Level_key").at(40, 170).size(140, 70).hidden().unlisted();
  SpritePtr finished = picture("finished").asset("_Level_ok").at(120, 10).size(90, 60).hidden().unlisted();

  // Ascending: entry n - 1 is room n's icon; the sixteenth is the secret room's.
  Sprites icons_levelCollection = collection("icons_levelCollection");

  SpritePtr background, overlay, foreground, video, number;

 private:
  ObjectSpec<InteractiveSprite> icon(const char* name) {
    auto object = picture(name);
    object.size(WIDTH, HEIGHT).hidden().in(icons);
    return object;
  }
};

}  // namespace qg
