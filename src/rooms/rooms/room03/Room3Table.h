#pragma once
#include "export/Document.h"

namespace qg {

// The table: the jar to move aside and the letter opener behind it.
class Room3Table : public Document {
 public:
  explicit Room3Table(IPackagePtr package = nullptr) : Document("Room3Table", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  HitArea stuff_area = area("stuff_area").at(210, 240).size(180, 240).hidden().interactive();
  SpritePtr stuff = dummy("stuff").interactive();
  SpritePtr stuffMoved = picture("stuffMoved").at(680, 240).size(180, 240).hidden().shared();
  SpritePtr letterOpener = picture("letterOpener").at(220, 420).size(160, 40).hidden().interactive().shared();
  HitArea letterOpener_area = area("letterOpener_area").at(210, 400).size(180, 80).hidden().interactive();
};

}  // namespace qg
