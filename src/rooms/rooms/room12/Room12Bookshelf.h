/*
 * Lays out a view with two things to take over a background that also carries the candle ring's
 * clue.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The bookshelf: diamond 9, half transparent, and the dirty feather.
class Room12Bookshelf : public Document {
 public:
  explicit Room12Bookshelf(IPackagePtr package = nullptr) : Document("Room12Bookshelf", std::move(package)) {}

  // Room12Art paints the clue's page at x 580 to 940 and y 260 to 620, so a sprite moved there may
  // cover candles.
  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr diamond1 = picture("diamond1").at(640, 220).size(80, 70).alpha(125.0 / 255).interactive();
  SpritePtr feather = picture("feather").at(330, 400).size(200, 70).interactive();
  HitArea feather_area = area("feather_area").at(320, 390).size(220, 90).hidden().interactive();
  HitArea diamond1_area = area("diamond1_area").at(630, 210).size(100, 90).hidden().interactive();

  Sprites diamondCollection = collection("diamondCollection");
};

}  // namespace qg
