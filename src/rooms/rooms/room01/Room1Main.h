/*
 * Builds the yard scene through member initialisers, which run in declaration order; update() then
 * animates one picture, fire2. The opened chest and window start hidden and cover the same
 * rectangles as the hotspots chest_area and window_area, so a hotspot and its picture have to move
 * together.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The yard: horse, chest, house window and well.
class Room1Main : public Document {
 public:
  explicit Room1Main(IPackagePtr package = nullptr) : Document("Room1Main", std::move(package)) {}
  void update(double time, double dt) override;

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr chestOpen = picture("chestOpen").at(440, 290).size(200, 130).hidden().shared();
  SpritePtr windowOpen = picture("windowOpen").at(140, 150).size(200, 140).hidden().shared();
  SpritePtr saddle = picture("saddle").at(190, 300).size(120, 50).hidden().shared();
  HitArea horse_area = area("horse_area").at(140, 290).size(230, 130).hidden().interactive();
  SpritePtr horse = dummy("horse").interactive();
  // 128/255 is about half opacity; it holds until the first update() sets an alpha of its own.
  SpritePtr fire2 = picture("fire2").at(680, 330).size(90, 90).alpha(128.0 / 255).blend("add");
  HitArea chest_area = area("chest_area").at(440, 290).size(200, 130).hidden().interactive();
  SpritePtr chest = dummy("chest").interactive();
  HitArea window_area = area("window_area").at(140, 150).size(200, 140).hidden().interactive();
  SpritePtr window = dummy("window").interactive();
  // Overlaps chest_area in a strip 80 wide and 10 high: x 560 to 640, y 290 to 300.
  HitArea well_area = area("well_area").at(560, 140).size(200, 160).hidden().interactive();
  SpritePtr well = dummy("well").interactive();

  Sprites fireCollection = collection("fireCollection");
};

}  // namespace qg
