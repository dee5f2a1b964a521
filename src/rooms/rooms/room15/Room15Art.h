#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// Room 15's pictures that carry meaning: the chest's symbols and the paper that lists its
// codes beside what each brings out; the drained pool's tiles and the final panel's
// tiles, slices of one picture each, with the scroll that shows the panel whole.
class Room15Art {
 public:
  static DocumentCatalog::Painters painters();

  // The chest's symbol at position `position` (0 is c1), filling the face.
  static void chestFace(rt::BitmapData& face, int position);
  // The paper's rows: code k's faces side by side from (listLeft, listTop + k x listPitch).
  static constexpr int listLeft = 140, listTop = 14, listPitch = 70, listFace = 62;
};

}  // namespace qg
