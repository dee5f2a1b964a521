#pragma once
#include "export/Document.h"

namespace qg {

// The bookcase: the glow stone's slot, the book above it, and the button to the
// compartment behind, which shows once the book is gone and covers both places.
class Room4Bookcase : public Document {
 public:
  explicit Room4Bookcase(IPackagePtr package = nullptr) : Document("Room4Bookcase", std::move(package)) {}

  SpritePtr background = picture("background").size(1036, 720);
  SpritePtr glowStone = picture("glowStone").at(460, 470).size(80, 70).hidden();
  HitArea glowStoneSlot_area = area("glowStoneSlot_area").at(420, 430).size(160, 130).hidden().interactive();
  SpritePtr glowStoneSlot = dummy("glowStoneSlot").interactive();
  HitArea book_area = area("book_area").at(400, 240).size(200, 210).hidden().interactive();
  SpritePtr book = picture("book").at(420, 260).size(160, 170).interactive();
  HitArea button_area = area("button_area").at(380, 230).size(240, 340).hidden().interactive();
  SpritePtr button = dummy("button").hidden().interactive();
};

}  // namespace qg
