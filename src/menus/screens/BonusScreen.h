/*
 * Builds the bonus menu through member initialisers alone: each names an object, sizes or places
 * it and may hang it in a parent. They run in declaration order, so a button's dummy must be
 * declared before the background and caption that receive its pointer. The dummy carries the
 * position and takes the clicks; its picture and text move with it.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The bonus menu: rate the game, the secret room, the walkthroughs, more games and
// back. Every button but the secret room's shares the common button picture.
class BonusScreen : public Document {
 public:
  explicit BonusScreen(IPackagePtr package = nullptr) : Document("BonusScreen", std::move(package)) {}

  // The common button picture and its caption box; the secret room's is larger.
  static constexpr double BUTTON_WIDTH = 286, BUTTON_HEIGHT = 129;
  static constexpr double SECRET_WIDTH = 340, SECRET_HEIGHT = 155;

  SpritePtr background = picture("background").size(1036, 720);
  // Shares a row with walkthroughs and more games: x steps by 315 (60, 375, 690), leaving 29
  // between buttons 286 wide and 60 at both edges of the 1036 wide background.
  SpritePtr rateNowButton = dummy("rateNowButton").at(60, 330).interactive();
  SpritePtr rateNowButton_background = common("rateNowButton_background", rateNowButton);
  TextPtr rateNowButton_caption = caption("rateNowButton_caption", "mRateNow", rateNowButton);
  // Centred on the background: 348 + 340 + 348 = 1036.
  SpritePtr secretButton = dummy("secretButton").at(348, 110).interactive();
  SpritePtr secretButton_background =
      picture("secretButton_background").size(SECRET_WIDTH, SECRET_HEIGHT).in(secretButton);
  TextPtr secretButton_caption = text("secretButton_caption")
                                     .text("mSecretRoom")
                                     .font("button")
                                     .at(65, 36)
                                     .size(213, 83)
                                     .in(secretButton);
  SpritePtr backButton = dummy("backButton").at(375, 540).interactive();
  SpritePtr backButton_background = common("backButton_background", backButton);
  TextPtr backButton_caption = caption("backButton_caption", "mBack", backButton);
  SpritePtr walkthroughsButton = dummy("walkthroughsButton").at(375, 330).interactive();
  SpritePtr walkthroughsButton_background = common("walkthroughsButton_background", walkthroughsButton);
  TextPtr walkthroughsButton_caption =
      caption("walkthroughsButton_caption", "mWalkthroughs", walkthroughsButton);
  SpritePtr moreGamesButton = dummy("moreGamesButton").at(690, 330).interactive();
  SpritePtr moreGamesButton_background = common("moreGamesButton_background", moreGamesButton);
  TextPtr moreGamesButton_caption = caption("moreGamesButton_caption", "mMoreGames", moreGamesButton);

 private:
  // No position is set, so the picture starts at the button's own origin.
  ObjectSpec<InteractiveSprite> common(const char* name, const SpritePtr& button) {
    auto object = picture(name);
    object.asset("_CommonButtonBackground").size(BUTTON_WIDTH, BUTTON_HEIGHT).in(button);
    return object;
  }
  // The box is centred on the common picture, 27 + 232 + 27 = 286 across and 22 + 85 + 22 = 129
  // down; another button size needs new numbers here.
  ObjectSpec<ExporterTextField> caption(const char* name, const char* key, const SpritePtr& button) {
    auto object = text(name);
    object.text(key).font("button").at(27, 22).size(232, 85).in(button);
    return object;
  }
};

}  // namespace qg
