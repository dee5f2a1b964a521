#pragma once
#include "export/Document.h"

namespace qg {

// The exit view, human-sized again: the door.
class Room10Exit : public Document {
 public:
  explicit Room10Exit(IPackagePtr package = nullptr) : Document("Room10Exit", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea exit_area = area("exit_area").at(650, 150).size(230, 380).hidden().interactive();
  SpritePtr exit = dummy("exit").interactive();
};

}  // namespace qg
