#pragma once
#include "export/Document.h"

namespace qg {

// The upper floor: the locked door (the exit), the letter lying at it and the chest.
// The letter lies over the door, so where the two overlap the letter takes the click.
class Room3Upstairs : public Document {
 public:
  explicit Room3Upstairs(IPackagePtr package = nullptr) : Document("Room3Upstairs", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr doorOpen = picture("doorOpen").at(527, 160).size(260, 427).hidden().interactive();
  HitArea closedDoor_area = area("closedDoor_area").at(527, 160).size(260, 427).hidden().interactive();
  SpritePtr closedDoor = dummy("closedDoor").interactive();
  HitArea letter_area = area("letter_area").at(580, 504).size(178, 121).hidden().interactive();
  HitArea chest_area = area("chest_area").at(182, 462).size(288, 191).hidden().interactive();
  SpritePtr chest = dummy("chest").interactive();
  SpritePtr letter = picture("letter").at(580, 504).size(178, 121).interactive();
  SpritePtr chestOpen = picture("chestOpen").at(182, 462).size(288, 191).hidden().shared();
};

}  // namespace qg
