/*
 * Lays out the close-up with its collectable objects and the two positions of the box, as separate
 * sprites.
 */
#pragma once
#include "export/Document.h"

namespace qg {

// The wood pile: diamond 7, the apple box over the logs, and the first flint.
class Room9Wood : public Document {
 public:
  explicit Room9Wood(IPackagePtr package = nullptr) : Document("Room9Wood", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr diamond = picture("diamond").at(260, 200).size(60, 60).alpha(0.901960784314).interactive();
  // The area reaches 10 past the diamond on each side, as rock_area does around the rock.
  HitArea diamond_area = area("diamond_area").at(250, 190).size(80, 80).hidden().interactive();
  SpritePtr appleBox = picture("appleBox").at(420, 400).size(220, 140).interactive().shared();
  SpritePtr appleBoxMoved = picture("appleBoxMoved").at(660, 400).size(220, 140).hidden();
  // Spanning x 440 to 620, the logs lie wholly behind the box's 420 to 640, so they start hidden;
  // the moved box begins at 660 and clears them.
  SpritePtr logs = picture("logs").at(440, 420).size(180, 100).hidden().interactive().shared();
  SpritePtr rock = picture("rock").at(720, 220).size(90, 60).interactive().shared();
  HitArea rock_area = area("rock_area").at(710, 210).size(110, 80).hidden().interactive();
};

}  // namespace qg
