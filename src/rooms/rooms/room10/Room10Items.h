#pragma once
#include "export/Document.h"

namespace qg {

// The items of room 10; the inventory shows them (never pushed as a scene). The
// background is no item: it only holds index 0, so the items are recorded as 1 to 5.
class Room10Items : public Document {
 public:
  explicit Room10Items(IPackagePtr package = nullptr) : Document("Room10Items", std::move(package)) {}

  SpritePtr background = picture("background").size(90, 74);
  SpritePtr needle = picture("needle").at(5, 5).size(90, 74).interactive();
  SpritePtr thread = picture("thread").at(5, 5).size(90, 74).interactive();
  SpritePtr matchstickBurned = picture("matchstickBurned").at(5, 5).size(90, 74).interactive();
  SpritePtr matchstick = picture("matchstick").at(5, 5).size(90, 74).interactive();
  SpritePtr twig = picture("twig").at(5, 5).size(90, 74).interactive();
};

}  // namespace qg
