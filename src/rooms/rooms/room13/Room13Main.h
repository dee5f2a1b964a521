#pragma once
#include "export/Document.h"

namespace qg {

// The main view: the ways left, right and to the statue, the food, the crack that the
// crowbar opens onto the final lock, and the door that the lock opens, the exit. The
// crack's region lies over the left-hand way's until the crack is opened.
class Room13Main : public Document {
 public:
  explicit Room13Main(IPackagePtr package = nullptr) : Document("Room13Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea left_area = area("left_area").at(0, 0).size(359, 720).hidden().interactive();
  SpritePtr left = dummy("left").interactive();
  HitArea right_area = area("right_area").at(699, 0).size(364, 756).hidden().interactive();
  SpritePtr right = dummy("right").interactive();
  HitArea statue_area = area("statue_area").at(662, 140).size(160, 303).hidden().interactive();
  SpritePtr statue = dummy("statue").interactive();
  SpritePtr openDoor = picture("openDoor").at(420, 100).size(220, 230).hidden().interactive();
  SpritePtr food = picture("food").at(698, 515).size(88, 98).interactive();
  HitArea food_area = area("food_area").at(686, 501).size(112, 126).hidden().interactive();
  SpritePtr afterPuzzle = picture("afterPuzzle").at(189, 238).size(207, 192).hidden().interactive();
  HitArea minigame_area = area("minigame_area").at(189, 238).size(207, 192).hidden().interactive();
  SpritePtr minigame = dummy("minigame").hidden().interactive();
  HitArea crack_area = area("crack_area").at(179, 212).size(198, 358).hidden().interactive();
  SpritePtr crack = dummy("crack").interactive();
};

}  // namespace qg
