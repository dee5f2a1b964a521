#pragma once
#include "export/Document.h"

namespace qg {

// The painting: the knife cuts its canvas to free the rubber tape behind it; the
// ladders lean beside it.
class Room6Painting : public Document {
 public:
  explicit Room6Painting(IPackagePtr package = nullptr) : Document("Room6Painting", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr rubbertapeCut = picture("rubbertapeCut").at(130, 150).size(250, 250).hidden().shared();
  SpritePtr rubberTape = picture("rubberTape").at(175, 320).size(160, 60).hidden().interactive();
  HitArea rubberTape_area = area("rubberTape_area").at(165, 310).size(180, 80).hidden().interactive();
  SpritePtr laddersStart = picture("laddersStart").at(680, 130).size(110, 420).interactive().shared();
  HitArea knife_area = area("knife_area").at(130, 150).size(250, 250).hidden().interactive();
  SpritePtr knife = dummy("knife").interactive();
};

}  // namespace qg
