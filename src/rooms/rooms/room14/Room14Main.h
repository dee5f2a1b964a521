#pragma once
#include "export/Document.h"

namespace qg {

// The main view: the telescope spot, the door to the right view, the target for the bow
// and arrow and the planet device; each spot gives way to what it becomes.
class Room14Main : public Document {
 public:
  explicit Room14Main(IPackagePtr package = nullptr) : Document("Room14Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr afterSolve = picture("afterSolve").at(332, 439).size(204, 170).hidden().interactive();
  SpritePtr bow = picture("bow").at(330, 490).size(152, 141).hidden().interactive();
  HitArea bow_area = area("bow_area").at(330, 490).size(152, 141).hidden().interactive();
  SpritePtr afterBreak = picture("afterBreak").at(150, 24).size(224, 271).hidden().interactive();
  SpritePtr scope = picture("scope").at(403, 113).size(279, 230).hidden().interactive();
  HitArea scope_area = area("scope_area").at(403, 113).size(279, 230).hidden().interactive();
  HitArea scopelook_area = area("scopelook_area").at(388, 90).size(296, 244).hidden().interactive();
  SpritePtr scopelook = dummy("scopelook").interactive();
  HitArea rightdoor_area = area("rightdoor_area").at(768, 90).size(259, 424).hidden().interactive();
  SpritePtr rightdoor = dummy("rightdoor").interactive();
  HitArea shoot_area = area("shoot_area").at(150, 24).size(224, 271).hidden().interactive();
  SpritePtr shoot = dummy("shoot").interactive();
  HitArea beforeSolve_area = area("beforeSolve_area").at(332, 439).size(204, 170).hidden().interactive();
  SpritePtr beforeSolve = dummy("beforeSolve").interactive();
};

}  // namespace qg
