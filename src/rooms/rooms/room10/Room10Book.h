/*
 * Lays out the book view, with the page pictures stacked on almost the same spot and the hit areas
 * of their markers below. Page 1 starts visible and the other three hidden. Other code reaches
 * these members by name: showing a page triggers the page-flip sound, and hiding the diamond is
 * the message tied to its walkthrough step, so a rename must be carried into those strings.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The open book: four pages on one spot, one shown at a time, four page markers below
// them, and diamond 8.
class Room10Book : public Document {
 public:
  explicit Room10Book(IPackagePtr package = nullptr) : Document("Room10Book", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr diamond = picture("diamond").at(250, 210).size(80, 70).interactive();
  // Reaches 10 pixels past the diamond on each side: x runs from 240 to 340 around a picture that
  // spans 250 to 330.
  HitArea diamond_area = area("diamond_area").at(240, 200).size(100, 90).hidden().interactive();
  SpritePtr page1 = picture("page1").at(462, 199).size(360, 140).blend("multiply");
  SpritePtr page2 =
      picture("page2").at(457, 200).size(360, 140).hidden().blend("multiply").alpha(181.0 / 255);
  SpritePtr page3 = picture("page3").at(458, 199).size(360, 140).hidden().blend("multiply");
  SpritePtr page4 =
      picture("page4").at(458, 198).size(360, 140).hidden().blend("multiply").alpha(181.0 / 255);
  HitArea pageMarker1_area = area("pageMarker1_area").at(72, 374).size(200, 171).hidden().interactive();
  SpritePtr pageMarker1 = dummy("pageMarker1").interactive();
  HitArea pageMarker2_area = area("pageMarker2_area").at(272, 378).size(126, 167).hidden().interactive();
  SpritePtr pageMarker2 = dummy("pageMarker2").interactive();
  HitArea pageMarker3_area = area("pageMarker3_area").at(398, 386).size(132, 276).hidden().interactive();
  SpritePtr pageMarker3 = dummy("pageMarker3").interactive();
  HitArea pageMarker4_area = area("pageMarker4_area").at(539, 392).size(129, 265).hidden().interactive();
  SpritePtr pageMarker4 = dummy("pageMarker4").interactive();

  Sprites pageCollection = collection("pageCollection");
  Sprites pageMarkerCollection = collection("pageMarkerCollection");
};

}  // namespace qg
