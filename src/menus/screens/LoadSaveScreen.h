#pragma once
#include "export/Document.h"

namespace qg {

// Asks whether to start a room again or to go on from its stored progress. The
// background takes every click no button takes, so nothing beneath the screen does.
class LoadSaveScreen : public Document {
 public:
  explicit LoadSaveScreen(IPackagePtr package = nullptr) : Document("LoadSaveScreen", std::move(package)) {}

  SpritePtr background = picture("background").asset("_UniversalBackground").size(1036, 720).interactive();
  SpritePtr backButton = dummy("backButton").at(30, 590).interactive();
  SpritePtr backButton_background =
      picture("backButton_background").asset("_Back").size(130, 100).in(backButton);
  // Made after the listed objects: outside allObjects.
  SpritePtr Reset_bg = picture("Reset_bg").asset("Reset_bg").at(248, 130).size(540, 400).unlisted();
  SpritePtr resetButton = dummy("resetButton").at(318, 250).interactive().unlisted();
  SpritePtr resetButton_background =
      picture("resetButton_background").asset("Reset_button").size(400, 100).in(resetButton).unlisted();
  SpritePtr loadButton = dummy("loadButton").at(318, 380).interactive().unlisted();
  SpritePtr loadButton_background =
      picture("loadButton_background").asset("Reset_button2").size(400, 100).in(loadButton).unlisted();

  SpritePtr backButton_caption, resetButton_caption, loadButton_caption;
};

}  // namespace qg
