#pragma once
#include "export/Document.h"

namespace qg {

// The chessboard hall: the ways to the left hall, the right hall and the great door; the
// king moves off the hole, the queen off the crown. The open door follows the door view's.
class Room11Main : public Document {
 public:
  explicit Room11Main(IPackagePtr package = nullptr) : Document("Room11Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea left_area = area("left_area").at(109, 334).size(279, 317).hidden().interactive();
  SpritePtr left = dummy("left").interactive();
  HitArea right_area = area("right_area").at(687, 343).size(338, 377).hidden().interactive();
  SpritePtr right = dummy("right").interactive();
  HitArea door_area = area("door_area").at(408, 74).size(242, 335).hidden().interactive();
  SpritePtr door = dummy("door").interactive();
  SpritePtr doorOpen = picture("doorOpen").at(440, 150).size(180, 240).hidden().shared();
  SpritePtr kingMoved = picture("kingMoved").at(240, 190).size(140, 120).hidden();
  SpritePtr hole = picture("hole").at(400, 466).size(177, 172).hidden().interactive();
  HitArea hole_area = area("hole_area").at(400, 466).size(177, 172).hidden().interactive();
  SpritePtr queenMoved = picture("queenMoved").at(720, 190).size(140, 120).hidden();
  SpritePtr crown = picture("crown").at(578, 540).size(114, 102).hidden().interactive();
  HitArea crown_area = area("crown_area").at(578, 540).size(114, 102).hidden().interactive();
};

}  // namespace qg
