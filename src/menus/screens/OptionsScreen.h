#pragma once
#include "export/Document.h"

namespace qg {

// The options: three toggles (sound, music, animation), each one dummy holding its
// label, on and off pictures (both shown at first: the shell hides the one that does
// not hold), the feedback, main-menu and back buttons. It lists no objects: every
// object is unlisted.
class OptionsScreen : public Document {
 public:
  explicit OptionsScreen(IPackagePtr package = nullptr) : Document("OptionsScreen", std::move(package)) {}

  SpritePtr background = picture("background").asset("_UniversalBackground").size(1036, 720).unlisted();
  SpritePtr mainMenuButton = dummy("mainMenuButton").at(876, 590).interactive().unlisted();
  SpritePtr mainMenuButton_background =
      picture("mainMenuButton_background").asset("_HomePage").size(130, 100).in(mainMenuButton).unlisted();
  SpritePtr openSound = dummy("openSound").at(318, 110).interactive().unlisted();
  SpritePtr Sound_background = label("Sound_background", "_Sound_background", openSound);
  SpritePtr openSound_background = state("openSound_background", "_OptionsOpen", openSound);
  SpritePtr closeSound_background = state("closeSound_background", "_OptionsClose", openSound);
  SpritePtr openMusic = dummy("openMusic").at(318, 230).interactive().unlisted();
  SpritePtr Music_background = label("Music_background", "_Music_background", openMusic);
  SpritePtr openMusic_background = state("openMusic_background", "_OptionsOpen", openMusic);
  // The member's name differs from its object's.
  SpritePtr closeMusic_background = state("closeMusicMusic_background", "_OptionsClose", openMusic);
  SpritePtr openAnimation = dummy("openAnimation").at(318, 350).interactive().unlisted();
  SpritePtr Animation_background = label("Animation_background", "_Animation_background", openAnimation);
  SpritePtr openAnimation_background = state("openAnimation_background", "_OptionsOpen", openAnimation);
  SpritePtr closeAnimation_background = state("closeAnimation_background", "_OptionsClose", openAnimation);
  SpritePtr feedback = dummy("feedback").at(388, 480).interactive().unlisted();
  SpritePtr feedback_background =
      picture("feedback_background").asset("_Feedback").size(260, 96).in(feedback).unlisted();
  SpritePtr backButton = dummy("backButton").at(30, 590).interactive().unlisted();
  SpritePtr backButton_background =
      picture("backButton_background").asset("_Back").size(130, 100).in(backButton).unlisted();

  SpritePtr mainMenuButton_background1, backButton_background_1;

 private:
  ObjectSpec<InteractiveSprite> label(const char* name, const char* asset, const SpritePtr& toggle) {
    auto object = picture(name);
    object.asset(asset).size(260, 96).in(toggle).unlisted();
    return object;
  }
  ObjectSpec<InteractiveSprite> state(const char* name, const char* asset, const SpritePtr& toggle) {
    auto object = picture(name);
    object.asset(asset).at(280, 3).size(120, 90).in(toggle).unlisted();
    return object;
  }
};

}  // namespace qg
