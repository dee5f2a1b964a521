#pragma once
#include "export/Document.h"

namespace qg {

// The offer of the diamonds still missing: take or later, over a half-transparent
// shade that takes every other click, so nothing behind it can be clicked.
class GiftDiamondsScreen : public Document {
 public:
  explicit GiftDiamondsScreen(IPackagePtr package = nullptr)
      : Document("GiftDiamondsScreen", std::move(package)) {}

  SpritePtr background =
      picture("background").asset("_ShadeBackground").size(1036, 720).alpha(128.0 / 255).interactive();
  SpritePtr laterButton = dummy("laterButton").at(160, 330).interactive();
  SpritePtr laterButton_background =
      picture("laterButton_background").asset("_CommonButtonBackground").size(286, 129).in(laterButton);
  TextPtr laterButton_caption =
      text("laterButton_caption").text("mLater").font("button").at(26, 22).size(232, 85).in(laterButton);
  SpritePtr takeButton = dummy("takeButton").at(536, 317).interactive();
  SpritePtr takeButton_background = picture("takeButton_background")
                                        .asset("BonusScreen_secretButton_background")
                                        .size(340, 155)
                                        .in(takeButton);
  TextPtr takeButton_caption =
      text("takeButton_caption").text("mTake").font("button_big").at(38, 29).size(264, 96).in(takeButton);
};

}  // namespace qg
