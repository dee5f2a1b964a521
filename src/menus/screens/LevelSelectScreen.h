#pragma once
#include "export/Document.h"

namespace qg {

// The room picker: three slots for level buttons (their markers stay hidden), the
// arrows that page through the rooms and the back button.
class LevelSelectScreen : public Document {
 public:
  explicit LevelSelectScreen(IPackagePtr package = nullptr);

  SpritePtr background = picture("background").asset("_UniversalBackground").size(1036, 720);
  SpritePtr rightButton = dummy("rightButton").at(578, 480).interactive();
  SpritePtr rightButton_background =
      picture("rightButton_background").asset("_LeftButton").size(100, 100).in(rightButton);
  // Mirrored after creation: it shows the right arrow's picture the other way round.
  SpritePtr leftButton = dummy("leftButton").at(458, 480).interactive();
  SpritePtr leftButton_background =
      picture("leftButton_background").asset("_LeftButton").size(100, 100).in(leftButton);
  SpritePtr backButton = dummy("backButton").at(30, 590).interactive();
  SpritePtr backButton_background =
      picture("backButton_background").asset("_Back").size(130, 100).in(backButton);
  // Made right to left; the collection lists them left to right.
  SpritePtr levelButtonPosition3 = picture("levelButtonPosition3").at(760, 150).size(220, 280).hidden();
  SpritePtr levelButtonPosition2 = picture("levelButtonPosition2")
                                       .asset("LevelSelectScreen_levelButtonPosition3")
                                       .at(430, 150)
                                       .size(220, 280)
                                       .hidden();
  SpritePtr levelButtonPosition1 = picture("levelButtonPosition1").at(100, 150).size(220, 280).hidden();

  Sprites levelButtonPositionCollection = collection("levelButtonPositionCollection");

  SpritePtr rightButton_icon, leftButton_icon, secretRoomButton, secretRoomButton_background,
      secretRoomButton_caption, backButton_caption, bonusButton, bonusButton_background, bonusButton_caption,
      moreGamesButton, moreGamesButton_background, moreGamesButton_caption;
};

}  // namespace qg
