#pragma once
#include "export/Document.h"

namespace qg {

// The balcony: the ways to the garden and to the far end, the pincers and diamond 12; the
// chain and the ladder follow their namesakes in the other views.
class Room14Balcony : public Document {
 public:
  explicit Room14Balcony(IPackagePtr package = nullptr) : Document("Room14Balcony", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr chain = picture("chain").at(470, 300).size(220, 30).shared();
  HitArea minigameBush_area = area("minigameBush_area").at(220, 280).size(200, 220).hidden().interactive();
  SpritePtr minigameBush = dummy("minigameBush").interactive();
  SpritePtr ledderDown = picture("ledderDown").at(500, 180).size(140, 360).hidden().shared();
  SpritePtr pincers = picture("pincers").at(700, 480).size(120, 60).interactive();
  HitArea pincers_area = area("pincers_area").at(690, 470).size(140, 80).hidden().interactive();
  HitArea end_area = area("end_area").at(470, 160).size(200, 280).hidden().interactive();
  SpritePtr end = dummy("end").interactive();
  SpritePtr diamond1 = picture("diamond1").at(760, 250).size(60, 60).alpha(66.0 / 255).interactive();
  HitArea diamond1_area = area("diamond1_area").at(750, 240).size(80, 80).hidden().interactive();

  Sprites diamondCollection = collection("diamondCollection");
};

}  // namespace qg
