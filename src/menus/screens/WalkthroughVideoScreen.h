/*
 * Lays out a 1036 by 720 scene through member initialisers, which run in declaration order once
 * Document is constructed, so each button has to be declared above the background, caption and
 * icon placed in() it.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The offer to watch a walkthrough video: a watch button and a close button over the
// screen's own backdrop.
class WalkthroughVideoScreen : public Document {
 public:
  explicit WalkthroughVideoScreen(IPackagePtr package = nullptr)
      : Document("WalkthroughVideoScreen", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  // Centred across the scene: 348 + 340 + 348 = 1036, the 340 being the width of its background.
  SpritePtr watchVideoButton = dummy("watchVideoButton").at(348, 330).interactive();
  SpritePtr watchVideoButton_background = picture("watchVideoButton_background")
                                              .asset("BonusScreen_secretButton_background")
                                              .size(340, 155)
                                              .in(watchVideoButton);
  TextPtr watchVideoButton_caption = text("watchVideoButton_caption")
                                         .text("mWatch")
                                         .font("button_big")
                                         .at(38, 30)
                                         .size(264, 96)
                                         .in(watchVideoButton);
  SpritePtr closeButton = dummy("closeButton").at(876, 30).interactive();
  SpritePtr closeButton_background = picture("closeButton_background").size(130, 120).in(closeButton);
  // Centred on the 130 by 120 background: 44 + 42 + 44 across and 36 + 48 + 36 down.
  SpritePtr closeButton_icon = picture("closeButton_icon").at(44, 36).size(42, 48).in(closeButton);
};

}  // namespace qg
