#pragma once
#include "export/Document.h"

namespace qg {

// The dark chamber below the main hall's hole: the burning torch goes on the statue as
// its head and the darkness lifts; then the pipe can be broken and the dial block taken.
// The head's place covers nearly the whole view, above the pipe and the block.
class Room11Hole : public Document {
 public:
  explicit Room11Hole(IPackagePtr package = nullptr) : Document("Room11Hole", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr statueWithHead = picture("statueWithHead").at(100, 260).size(180, 320).hidden();
  SpritePtr miniGameSlot = picture("miniGameSlot").at(720, 400).size(120, 100).hidden().interactive();
  SpritePtr tubeBroken = picture("tubeBroken").at(305, 0).size(373, 233).hidden();
  HitArea tube_area = area("tube_area").at(305, 0).size(373, 233).hidden().interactive();
  SpritePtr tube = dummy("tube").hidden().interactive();
  HitArea putHead_area = area("putHead_area").at(76, 35).size(895, 656).hidden().interactive();
  SpritePtr putHead = dummy("putHead").interactive();
  // Over everything, letting every click through.
  SpritePtr darkness = picture("darkness").size(1036, 720).alpha(204.0 / 255);
};

}  // namespace qg
