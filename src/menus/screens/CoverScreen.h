#pragma once
#include "export/Document.h"
#include "runtime/TextField.h"

namespace qg {

// The first screen: play, options and the money bag; the bonus button waits hidden
// until the shell shows it. A fixed notice line runs along the bottom edge.
class CoverScreen : public Document {
 public:
  explicit CoverScreen(IPackagePtr package = nullptr) : Document("CoverScreen", std::move(package)) {}

  static constexpr const char* NOTICE =
      "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受"
      "健康生活。";

  SpritePtr background = picture("background").asset("BonusScreen_background").size(1036, 720);
  SpritePtr optionsButton = dummy("optionsButton").at(388, 420).interactive();
  SpritePtr optionsButton_background =
      picture("optionsButton_background").asset("_SetUpAnd").size(260, 96).in(optionsButton);
  SpritePtr playButton = dummy("playButton").at(388, 290).interactive();
  SpritePtr playButton_background =
      picture("playButton_background").asset("_StartGame").size(260, 96).in(playButton);
  // Made after the listed objects: they keep their indexes but are not in allObjects.
  SpritePtr bagDollar = dummy("bagDollar").at(890, 30).interactive().unlisted();
  SpritePtr bagDollar_background =
      picture("bagDollar_background").asset("_BagDollar").size(110, 110).in(bagDollar).unlisted();
  SpritePtr bonusButton = dummy("bonusButton").at(388, 550).hidden().interactive().unlisted();
  SpritePtr bonusButton_background =
      picture("bonusButton_background").asset("_ComplaintsAnd").size(260, 96).in(bonusButton).unlisted();
  // Not a document object: no index, topmost.
  rt::TextFieldPtr txt = noticeLine();

  SpritePtr title, playButton_caption, optionsButton_caption, bonusButton_caption;
  SpritePtr moreGamesButton, moreGamesButton_background, moreGamesButton_caption;
  SpritePtr outNowButton, outNowButton_shadows, outNowButton_background, outNowButton_icon,
      outNowButton_outNow, outNowButton_title;

 private:
  rt::TextFieldPtr noticeLine();
};

}  // namespace qg
