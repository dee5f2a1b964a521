#pragma once
#include "export/Document.h"

namespace qg {

// The desk: the cloth, which the knife cuts off, and the saw lying on it.
class Room13Desk : public Document {
 public:
  explicit Room13Desk(IPackagePtr package = nullptr) : Document("Room13Desk", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr leather = picture("leather").at(290, 290).size(460, 240).interactive();
  HitArea leather_area = area("leather_area").at(280, 280).size(480, 260).hidden().interactive();
  SpritePtr saw = picture("saw").at(300, 300).size(180, 60).interactive().shared();
};

}  // namespace qg
