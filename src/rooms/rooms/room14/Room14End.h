/*
 * Places the far end's pictures and their separate hit areas; the ladder starts hidden, while the
 * eraser, the pot and the chain start shown.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The far end: the eraser, the bush pot, the chained lock's spot and the ladder out.
class Room14End : public Document {
 public:
  explicit Room14End(IPackagePtr package = nullptr) : Document("Room14End", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr ruber = picture("ruber").at(254, 526).size(129, 100).alpha(176.0 / 255).interactive();
  // Ten units wider than the picture on each side: 254 - 10 = 244 and 129 + 20 = 149. Move both
  // together, as with bushPot and its area.
  HitArea ruber_area = area("ruber_area").at(244, 516).size(149, 120).hidden().interactive();
  SpritePtr ledderDown = picture("ledderDown").at(440, 160).size(150, 380).hidden().interactive().shared();
  SpritePtr chain = picture("chain").at(660, 250).size(300, 36).shared();
  HitArea minigame_area = area("minigame_area").at(634, 82).size(352, 252).hidden().interactive();
  SpritePtr minigame = dummy("minigame").interactive();
  SpritePtr bushPot = picture("bushPot").at(147, 420).size(121, 118).interactive();
  HitArea bushPot_area = area("bushPot_area").at(137, 410).size(141, 138).hidden().interactive();
};

}  // namespace qg
