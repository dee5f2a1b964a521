#pragma once
#include "export/Document.h"

namespace qg {

// The hall: stairs up, the table and the standing clock. The three pictures mirror what
// the close-ups change and take no clicks.
class Room3Main : public Document {
 public:
  explicit Room3Main(IPackagePtr package = nullptr) : Document("Room3Main", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr stuffMoved = picture("stuffMoved").at(330, 420).size(90, 70).hidden().shared();
  SpritePtr faceOpen = picture("faceOpen").at(655, 230).size(110, 110).hidden().shared();
  SpritePtr gearPlaced = picture("gearPlaced").at(655, 230).size(110, 110).hidden().shared();
  HitArea upstairs_area = area("upstairs_area").at(790, 180).size(140, 330).hidden().interactive();
  SpritePtr upstairs = dummy("upstairs").interactive();
  HitArea clock_area = area("clock_area").at(650, 170).size(120, 390).hidden().interactive();
  SpritePtr clock = dummy("clock").interactive();
  HitArea table_area = area("table_area").at(180, 400).size(260, 170).hidden().interactive();
  SpritePtr table = dummy("table").interactive();
};

}  // namespace qg
