#pragma once
#include "screens/DiamondScreen.h"

namespace qg {

// A reminder of the diamonds still to find: the door screen's diamond places over a
// backdrop that closes the screen when clicked, a message line and a back button.
// The diamonds and the message take no clicks, so the backdrop takes them.
class DiamondTeaseScreen : public DiamondScreen {
 public:
  explicit DiamondTeaseScreen(IPackagePtr package = nullptr)
      : DiamondScreen("DiamondTeaseScreen", std::move(package)) {}

  SpritePtr close = picture("close").size(1036, 720).interactive();
  SpritePtr diamond1 = diamond("diamond1", 0).asset("DiamondDoorScreen_diamond1");
  SpritePtr diamond2 = diamond("diamond2", 1).asset("DiamondDoorScreen_diamond2");
  SpritePtr diamond3 = diamond("diamond3", 2).asset("DiamondDoorScreen_diamond3");
  SpritePtr diamond4 = diamond("diamond4", 3).asset("DiamondDoorScreen_diamond4");
  SpritePtr diamond5 = diamond("diamond5", 4).asset("DiamondDoorScreen_diamond5");
  SpritePtr diamond6 = diamond("diamond6", 5).asset("DiamondDoorScreen_diamond6");
  SpritePtr diamond7 = diamond("diamond7", 6).asset("DiamondDoorScreen_diamond7");
  SpritePtr diamond8 = diamond("diamond8", 7).asset("DiamondDoorScreen_diamond8");
  SpritePtr diamond9 = diamond("diamond9", 8).asset("DiamondDoorScreen_diamond9");
  SpritePtr diamond10 = diamond("diamond10", 9).asset("DiamondDoorScreen_diamond10");
  SpritePtr diamond11 = diamond("diamond11", 10).asset("DiamondDoorScreen_diamond11");
  SpritePtr diamond12 = diamond("diamond12", 11).asset("DiamondDoorScreen_diamond12");
  SpritePtr diamond13 = diamond("diamond13", 12).asset("DiamondDoorScreen_diamond13");
  SpritePtr diamond14 = diamond("diamond14", 13).asset("DiamondDoorScreen_diamond14");
  SpritePtr diamond15 = diamond("diamond15", 14).asset("DiamondDoorScreen_diamond15");
  TextPtr message = text("message").text("mDiamondMessage").font("feature").at(104, 565).size(929, 58);
  SpritePtr backButton = dummy("backButton").at(30, 590).interactive();
  SpritePtr backButton_background =
      picture("backButton_background").asset("_Back").size(130, 100).in(backButton);

  // Member k is the diamond with id k.
  Sprites diamondCollection = collection("diamondCollection");

  SpritePtr backButton_caption;
};

}  // namespace qg
