#pragma once
#include "export/Document.h"

namespace qg {

// Other games: a title and subtitle, the featured game's button (the package's
// pictures until the shell fills it) and the rate-now and back buttons, which share
// one background and differ by their captions.
class MoreGamesScreen : public Document {
 public:
  explicit MoreGamesScreen(IPackagePtr package = nullptr) : Document("MoreGamesScreen", std::move(package)) {}

  // The featured game's icon takes the place of the package's at this size.
  static constexpr double FEATURED_ICON_SIZE = 200;

  SpritePtr background = picture("background").asset("BonusScreen_background").size(1036, 720);
  TextPtr subtitle = text("subtitle").text("mMoreGamesSubtitle").font("feature").at(39, 110).size(958, 65);
  SpritePtr rateNowButton = dummy("rateNowButton").at(548, 570).interactive();
  SpritePtr rateNowButton_background =
      picture("rateNowButton_background").asset("_CommonButtonBackground").size(286, 129).in(rateNowButton);
  TextPtr rateNowButton_caption = text("rateNowButton_caption")
                                      .text("mRateNow")
                                      .font("button")
                                      .at(27, 22)
                                      .size(232, 85)
                                      .in(rateNowButton);
  SpritePtr backButton = dummy("backButton").at(202, 570).interactive();
  SpritePtr backButton_background =
      picture("backButton_background").asset("_CommonButtonBackground").size(286, 129).in(backButton);
  TextPtr backButton_caption =
      text("backButton_caption").text("mBack").font("button").at(27, 22).size(232, 85).in(backButton);
  SpritePtr featuredGameButton = dummy("featuredGameButton").at(368, 200).interactive();
  SpritePtr featuredGameButton_background =
      picture("featuredGameButton_background").size(300, 340).in(featuredGameButton);
  SpritePtr featuredGameButton_icon = picture("featuredGameButton_icon")
                                          .at(50, 40)
                                          .size(FEATURED_ICON_SIZE, FEATURED_ICON_SIZE)
                                          .in(featuredGameButton);
  TextPtr title = text("title").text("mMoreGamesMessage").font("feature").at(39, 30).size(958, 65);
};

}  // namespace qg
