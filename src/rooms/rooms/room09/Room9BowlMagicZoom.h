#pragma once
#include "export/Document.h"

namespace qg {

// The finished potion, shown over the current view; its bowl is drunk from.
class Room9BowlMagicZoom : public Document {
 public:
  explicit Room9BowlMagicZoom(IPackagePtr package = nullptr)
      : Document("Room9BowlMagicZoom", std::move(package)) {}

  SpritePtr bowl = picture("bowl").at(388, 200).size(260, 260).interactive();
};

}  // namespace qg
