/*
 * Lays out the screen on which the player picks a walkthrough, as a tree of objects built by
 * member initialisers. Each button is an interactive dummy that holds a background from common()
 * and either an icon or a text from caption(). Declaration order is construction order, so a
 * button has to precede its parts and the slots precede their collection. No click is handled and
 * no set is chosen here; the members are public so that other code can show, hide and wire them.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The room picker of the walkthrough videos: three slots for the rooms of a page, the
// page buttons, and a top row in two sets that start shown over each other until the
// shell hides one: the normal set (back, bonus or more games) and the special set,
// which adds the secret room's walkthrough. At each shared place the more-games
// button lies above the bonus button.
class WalkthroughsScreen : public Document {
 public:
  explicit WalkthroughsScreen(IPackagePtr package = nullptr)
      : Document("WalkthroughsScreen", std::move(package)) {}

  SpritePtr background = picture("background").asset("BonusScreen_background").size(1036, 720);
  // The page buttons share the line y 490. With the 286 wide background the left one spans x 264
  // to 550 and this one 585 to 871.
  SpritePtr rightButton = dummy("rightButton").at(585, 490).interactive();
  SpritePtr rightButton_background = common("rightButton_background", rightButton);
  // Centred on the background: 111 + 64 + 111 = 286 across and 36 + 57 + 36 = 129 down. The left
  // icon is 70 wide, so it starts at 108 instead.
  SpritePtr rightButton_icon = picture("rightButton_icon")
                                   .asset("LevelSelectScreen_rightButton_icon")
                                   .at(111, 36)
                                   .size(64, 57)
                                   .in(rightButton);
  SpritePtr leftButton = dummy("leftButton").at(264, 490).interactive();
  SpritePtr leftButton_background = common("leftButton_background", leftButton);
  SpritePtr leftButton_icon = picture("leftButton_icon")
                                  .asset("LevelSelectScreen_leftButton_icon")
                                  .at(108, 36)
                                  .size(70, 57)
                                  .in(leftButton);
  // Covers x 425 to 711, which overlaps both the normal back button, ending at 550, and the normal
  // bonus button, starting at 579. It fits only between the special buttons, which end at 390 and
  // start again at 745.
  SpritePtr secretRoomButtonSpecial = dummy("secretRoomButtonSpecial").at(425, 98).interactive();
  SpritePtr secretRoomButtonSpecial_background =
      common("secretRoomButtonSpecial_background", secretRoomButtonSpecial);
  TextPtr secretRoomButtonSpecial_caption =
      caption("secretRoomButtonSpecial_caption", "mSecretRoom", 27, secretRoomButtonSpecial);
  // The normal set.
  SpritePtr backButton = dummy("backButton").at(264, 98).interactive();
  SpritePtr backButton_background = common("backButton_background", backButton);
  TextPtr backButton_caption = caption("backButton_caption", "mBack", 27, backButton);
  SpritePtr bonusButton = dummy("bonusButton").at(579, 98).interactive();
  SpritePtr bonusButton_background = common("bonusButton_background", bonusButton);
  // At x 33 the caption sits 6 pixels right of centre: 33 + 232 leaves 21 of the 286, where 27
  // would leave 27.
  TextPtr bonusButton_caption = caption("bonusButton_caption", "mBonus", 33, bonusButton);
  // Coincides with bonusButton in place and background size, so the two have to be moved together.
  SpritePtr moreGamesButton = dummy("moreGamesButton").at(579, 98).interactive();
  SpritePtr moreGamesButton_background = common("moreGamesButton_background", moreGamesButton);
  TextPtr moreGamesButton_caption = caption("moreGamesButton_caption", "mMoreGames", 33, moreGamesButton);
  // The special set.
  SpritePtr backButtonSpecial = dummy("backButtonSpecial").at(104, 98).interactive();
  SpritePtr backButtonSpecial_background = common("backButtonSpecial_background", backButtonSpecial);
  TextPtr backButtonSpecial_caption = caption("backButtonSpecial_caption", "mBack", 27, backButtonSpecial);
  SpritePtr bonusButtonSpecial = dummy("bonusButtonSpecial").at(745, 98).interactive();
  SpritePtr bonusButtonSpecial_background = common("bonusButtonSpecial_background", bonusButtonSpecial);
  TextPtr bonusButtonSpecial_caption =
      caption("bonusButtonSpecial_caption", "mBonus", 27, bonusButtonSpecial);
  SpritePtr moreGamesButtonSpecial = dummy("moreGamesButtonSpecial").at(745, 98).interactive();
  SpritePtr moreGamesButtonSpecial_background =
      common("moreGamesButtonSpecial_background", moreGamesButtonSpecial);
  TextPtr moreGamesButtonSpecial_caption =
      caption("moreGamesButtonSpecial_caption", "mMoreGames", 27, moreGamesButtonSpecial);
  // Made right to left; the collection lists them left to right. They stay hidden.
  SpritePtr levelButtonPosition3 = picture("levelButtonPosition3")
                                       .asset("LevelSelectScreen_levelButtonPosition3")
                                       .at(716, 235)
                                       .size(220, 280)
                                       .hidden();
  // Uses the picture of slot 3, so a change to that asset shows in both slots.
  SpritePtr levelButtonPosition2 = picture("levelButtonPosition2")
                                       .asset("LevelSelectScreen_levelButtonPosition3")
                                       .at(435, 235)
                                       .size(220, 280)
                                       .hidden();
  SpritePtr levelButtonPosition1 = picture("levelButtonPosition1")
                                       .asset("LevelSelectScreen_levelButtonPosition1")
                                       .at(157, 236)
                                       .size(220, 280)
                                       .hidden();

  // Receives only a name and no slots, and is declared after the three slots so that they exist
  // when it is made.
  Sprites levelButtonPositionCollection = collection("levelButtonPositionCollection");

 private:
  // Sets what the button backgrounds have in common and returns the spec, which becomes a
  // SpritePtr at the member it initialises. The result of the setter chain is dropped, so the
  // setters have to change object itself. It runs while the screen is still being constructed: it
  // may rely on the Document base and its arguments, and the button passed in must already be
  // made.
  ObjectSpec<InteractiveSprite> common(const char* name, const SpritePtr& button) {
    auto object = picture(name);
    object.asset("_CommonButtonBackground").size(286, 129).in(button);
    return object;
  }
  // Works like common(), for texts. Only x varies between buttons: the 232 by 85 box at y 22 is
  // centred down the 129 high background, 22 + 85 + 22, and centred across it when x is 27.
  ObjectSpec<ExporterTextField> caption(const char* name, const char* key, double x,
                                        const SpritePtr& button) {
    auto object = text(name);
    object.text(key).font("button").at(x, 22).size(232, 85).in(button);
    return object;
  }
};

}  // namespace qg
