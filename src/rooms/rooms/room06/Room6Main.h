#pragma once
#include "export/Document.h"

namespace qg {

// The hall: the painting and the fireplace on the left, the chandelier over the three
// tables, the upper door on the right with the place for the ladders below it. The
// hidden pictures are the later states, most of them mirrored from the close-ups.
class Room6Main : public Document {
 public:
  explicit Room6Main(IPackagePtr package = nullptr) : Document("Room6Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr ladders = picture("ladders").at(685, 225).size(60, 160).hidden().interactive();
  HitArea ladders_area = area("ladders_area").at(670, 220).size(90, 170).hidden().interactive();
  SpritePtr rubbertapeCut = picture("rubbertapeCut").at(150, 178).size(150, 92).hidden().shared();
  SpritePtr laddersStart = picture("laddersStart").at(335, 150).size(45, 190).alpha(173.0 / 255).shared();
  SpritePtr specialGlassBackground =
      picture("specialGlassBackground").at(760, 430).size(60, 60).hidden().shared();
  SpritePtr chandelierCut = picture("chandelierCut").at(440, 140).size(180, 80).hidden();
  SpritePtr doorUnlocked = picture("doorUnlocked").at(665, 130).size(100, 85).hidden().shared();
  SpritePtr potionOpen = picture("potionOpen").at(700, 430).size(50, 70).hidden().shared();
  HitArea righttable_area = area("righttable_area").at(680, 400).size(160, 140).hidden().interactive();
  SpritePtr righttable = dummy("righttable").interactive();
  HitArea chandelier_area = area("chandelier_area").at(420, 110).size(220, 120).hidden().interactive();
  SpritePtr chandelier = dummy("chandelier").interactive();
  HitArea lefttable_area = area("lefttable_area").at(340, 400).size(150, 140).hidden().interactive();
  SpritePtr lefttable = dummy("lefttable").interactive();
  HitArea centertable_area = area("centertable_area").at(510, 380).size(150, 160).hidden().interactive();
  SpritePtr centertable = dummy("centertable").interactive();
  HitArea placeLadders_area = area("placeLadders_area").at(670, 220).size(90, 170).hidden().interactive();
  SpritePtr placeLadders = dummy("placeLadders").interactive();
  HitArea painting_area = area("painting_area").at(130, 150).size(190, 130).hidden().interactive();
  SpritePtr painting = dummy("painting").interactive();
  HitArea fireplace_area = area("fireplace_area").at(120, 330).size(190, 200).hidden().interactive();
  SpritePtr fireplace = dummy("fireplace").interactive();
};

}  // namespace qg
