#pragma once
#include "export/Document.h"

namespace qg {

// The bird cage: up at first, lowered by the fanned fire with the rag over it; the rag
// off, the closed cage leads to its lock; opened, the key and the feather lie inside.
class Room9BirdCage : public Document {
 public:
  explicit Room9BirdCage(IPackagePtr package = nullptr) : Document("Room9BirdCage", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr cageUp = picture("cageUp").asset("Room9BirdCage_background").size(1036, 720);
  SpritePtr cageDown = picture("cageDown").at(300, 150).size(440, 180).hidden().shared();
  SpritePtr rag = picture("rag").at(400, 390).size(240, 150).hidden().interactive().shared();
  SpritePtr cageClosed = picture("cageClosed").at(400, 390).size(240, 150).hidden().interactive();
  HitArea cageClosed_area = area("cageClosed_area").at(395, 385).size(250, 160).hidden().interactive();
  SpritePtr key = picture("key").at(420, 420).size(90, 60).hidden().interactive();
  SpritePtr feather = picture("feather").at(540, 410).size(80, 100).hidden().interactive();
  HitArea feather_area = area("feather_area").at(530, 400).size(100, 120).hidden().interactive();
  HitArea key_area = area("key_area").at(410, 410).size(110, 80).hidden().interactive();
};

}  // namespace qg
