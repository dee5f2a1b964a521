#pragma once
#include "export/Document.h"

namespace qg {

// The right view: the wolf before the door to the brick wall, the brush, the ways to
// the desk and the picture; the saw, the opened picture and the crowbar only mirror
// their partners on the desk and in the picture view. (The field `picture` hides the
// builder of that name throughout the class.)
class Room13Right : public Document {
 public:
  explicit Room13Right(IPackagePtr package = nullptr) : Document("Room13Right", std::move(package)) {}

  SpritePtr background = Document::picture("background").size(1036, 720);
  SpritePtr saw = Document::picture("saw").at(240, 440).size(150, 50).shared();
  HitArea desk_area = area("desk_area").at(210, 400).size(260, 160).hidden().interactive();
  SpritePtr desk = dummy("desk").interactive();
  HitArea picture_area = area("picture_area").at(560, 150).size(230, 170).hidden().interactive();
  SpritePtr picture = dummy("picture").interactive();
  SpritePtr wolf = Document::picture("wolf").at(530, 370).size(180, 170).interactive();
  SpritePtr solved = Document::picture("solved").at(570, 160).size(210, 150).hidden().shared();
  SpritePtr crowbar =
      Document::picture("crowbar").at(610, 215).size(130, 40).hidden().alpha(196 / 255.0).shared();
  SpritePtr brush = Document::picture("brush").at(800, 470).size(90, 60).interactive();
  HitArea brush_area = area("brush_area").at(790, 460).size(110, 80).hidden().interactive();
  HitArea door_area = area("door_area").at(520, 350).size(200, 210).hidden().interactive();
  SpritePtr door = dummy("door").hidden().interactive();
};

}  // namespace qg
