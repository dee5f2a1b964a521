#pragma once
#include "export/Document.h"

namespace qg {

// The fireplace: the corkscrew in the ashes (too hot to take by hand) and diamond 5.
class Room6Fireplace : public Document {
 public:
  explicit Room6Fireplace(IPackagePtr package = nullptr) : Document("Room6Fireplace", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr corkscrew = picture("corkscrew").at(380, 390).size(160, 60).alpha(227.0 / 255).interactive();
  HitArea corkscrew_area = area("corkscrew_area").at(370, 380).size(180, 80).hidden().interactive();
  SpritePtr diamond2 = picture("diamond2").at(640, 410).size(70, 60).interactive();
  HitArea diamond2_area = area("diamond2_area").at(630, 400).size(90, 80).hidden().interactive();

  Sprites diamondCollection = collection("diamondCollection");
};

}  // namespace qg
