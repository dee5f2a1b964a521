#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 1; the inventory shows them (never pushed as a scene).
class Room1Items : public Document {
 public:
  explicit Room1Items(IPackagePtr package = nullptr) : Document("Room1Items", std::move(package)) {}

  SpritePtr saddle = picture("saddle").at(5, 5).size(90, 74).interactive();
  SpritePtr bucket = picture("bucket").at(5, 5).size(90, 74).interactive();
  SpritePtr bucketRope = picture("bucketRope").at(5, 5).size(90, 74).interactive();
  SpritePtr rope = picture("rope").at(5, 5).size(90, 74).interactive();
  SpritePtr bucketFilled = picture("bucketFilled").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
