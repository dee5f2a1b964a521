/*
 * Lays out the scene where the feather is exchanged for the sheet: featherTaken and sheet start
 * hidden, and Room12's wiring brings them up once the feather is used on putFeather.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The angel: the place where the feather is given, the sheet it then holds out, and
// diamond 10.
class Room12Angel : public Document {
 public:
  explicit Room12Angel(IPackagePtr package = nullptr) : Document("Room12Angel", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr featherTaken = picture("featherTaken").at(440, 240).size(240, 120).hidden();
  SpritePtr sheet = picture("sheet").at(448, 437).size(229, 122).hidden().interactive();
  // Reaches 20 pixels past the sheet on every side: 448 - 20 = 428 across, and 229 + 2 * 20 = 269
  // wide.
  HitArea sheet_area = area("sheet_area").at(428, 417).size(269, 162).hidden().interactive();
  HitArea putFeather_area = area("putFeather_area").at(432, 430).size(265, 160).hidden().interactive();
  SpritePtr putFeather = dummy("putFeather").interactive();
  SpritePtr diamond2 = picture("diamond2").at(690, 265).size(76, 71).alpha(204.0 / 255).interactive();
  HitArea diamond2_area = area("diamond2_area").at(675, 250).size(106, 101).hidden().interactive();

  Sprites diamondCollection = collection("diamondCollection");
};

}  // namespace qg
