#pragma once
#include "export/Document.h"

namespace qg {

// The corner: the reel of thread and the needle, both taken.
class Room10Corner : public Document {
 public:
  explicit Room10Corner(IPackagePtr package = nullptr) : Document("Room10Corner", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr needle = picture("needle").at(720, 470).size(200, 60).interactive();
  SpritePtr threads = picture("threads").at(200, 410).size(240, 130).interactive().shared();
  HitArea needle_area = area("needle_area").at(669, 326).size(354, 326).hidden().interactive();
  HitArea threads_area = area("threads_area").at(179, 197).size(497, 376).hidden().interactive();
};

}  // namespace qg
