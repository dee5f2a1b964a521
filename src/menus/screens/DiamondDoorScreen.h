#pragma once
#include "screens/DiamondScreen.h"

namespace qg {

// The secret room's door with a place for each of the fifteen diamonds (hidden until
// the shell shows the found ones), the opened door (hidden) and a back button. The
// closed door answers through its own rectangle, which lies above the opened door.
class DiamondDoorScreen : public DiamondScreen {
 public:
  explicit DiamondDoorScreen(IPackagePtr package = nullptr)
      : DiamondScreen("DiamondDoorScreen", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr diamond1 = diamond("diamond1", 0);
  SpritePtr diamond2 = diamond("diamond2", 1);
  SpritePtr diamond3 = diamond("diamond3", 2);
  SpritePtr diamond4 = diamond("diamond4", 3);
  SpritePtr diamond5 = diamond("diamond5", 4);
  SpritePtr diamond6 = diamond("diamond6", 5);
  SpritePtr diamond7 = diamond("diamond7", 6);
  SpritePtr diamond8 = diamond("diamond8", 7);
  SpritePtr diamond9 = diamond("diamond9", 8);
  SpritePtr diamond10 = diamond("diamond10", 9);
  SpritePtr diamond11 = diamond("diamond11", 10);
  SpritePtr diamond12 = diamond("diamond12", 11);
  SpritePtr diamond13 = diamond("diamond13", 12);
  SpritePtr diamond14 = diamond("diamond14", 13);
  SpritePtr diamond15 = diamond("diamond15", 14);
  SpritePtr openDoor = picture("openDoor").at(300, 90).size(510, 520).hidden().interactive();

 private:
  HitArea door_area = area("door_area").at(327, 105).size(455, 490).hidden().interactive();

 public:
  SpritePtr door = dummy("door").interactive();
  SpritePtr backButton = dummy("backButton").at(30, 590).interactive();
  SpritePtr backButton_background =
      picture("backButton_background").asset("_Back").size(130, 100).in(backButton);

  // Member k is the diamond with id k.
  Sprites diamondCollection = collection("diamondCollection");

  SpritePtr backButton_caption;
};

}  // namespace qg
