/*
 * Lays the frame and the canvas in one 440 by 420 box, with a grid of six sewing spots on top.
 * Each spot has three members with the same number: the tie to click, its rectangle and the tied
 * picture of the finished seam. Only the frame shows at the start, so the rest has to be shown as
 * the work goes on.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The glider frame close up, over the current view: the cut canvas goes on, then six seams
// are sewn.
class RoomSpecial1Kite : public Document {
 public:
  explicit RoomSpecial1Kite(IPackagePtr package = nullptr)
      : Document("RoomSpecial1Kite", std::move(package)) {}

  SpritePtr frame = picture("frame").at(300, 150).size(440, 420).interactive();
  SpritePtr leather = picture("leather").at(300, 150).size(440, 420).hidden();
  // Odd numbers lie in the left column at x 330 and even ones in the right at x 610, with rows at
  // y 190, 320 and 450.
  SpritePtr tied6 = picture("tied6").at(610, 450).size(96, 80).hidden();
  // The other five seams borrow tied6's image by its full asset name, so a change to that picture
  // changes all six.
  SpritePtr tied5 = picture("tied5").asset("RoomSpecial1Kite_tied6").at(330, 450).size(96, 80).hidden();
  SpritePtr tied4 = picture("tied4").asset("RoomSpecial1Kite_tied6").at(610, 320).size(96, 80).hidden();
  SpritePtr tied3 = picture("tied3").asset("RoomSpecial1Kite_tied6").at(330, 320).size(96, 80).hidden();
  SpritePtr tied2 = picture("tied2").asset("RoomSpecial1Kite_tied6").at(610, 190).size(96, 80).hidden();
  SpritePtr tied1 = picture("tied1").asset("RoomSpecial1Kite_tied6").at(330, 190).size(96, 80).hidden();
  // Keep this box equal to tied6's, or the seam would appear away from the spot that was clicked.
  HitArea tie6_area = area("tie6_area").at(610, 450).size(96, 80).hidden().interactive();
  SpritePtr tie6 = dummy("tie6").hidden().interactive();
  HitArea tie5_area = area("tie5_area").at(330, 450).size(96, 80).hidden().interactive();
  SpritePtr tie5 = dummy("tie5").hidden().interactive();
  HitArea tie4_area = area("tie4_area").at(610, 320).size(96, 80).hidden().interactive();
  SpritePtr tie4 = dummy("tie4").hidden().interactive();
  HitArea tie3_area = area("tie3_area").at(330, 320).size(96, 80).hidden().interactive();
  SpritePtr tie3 = dummy("tie3").hidden().interactive();
  HitArea tie2_area = area("tie2_area").at(610, 190).size(96, 80).hidden().interactive();
  SpritePtr tie2 = dummy("tie2").hidden().interactive();
  HitArea tie1_area = area("tie1_area").at(330, 190).size(96, 80).hidden().interactive();
  SpritePtr tie1 = dummy("tie1").hidden().interactive();

  Sprites tieCollection = collection("tieCollection");
  Sprites tiedCollection = collection("tiedCollection");
};

}  // namespace qg
