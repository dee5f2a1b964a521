#pragma once
#include "export/DocumentCatalog.h"
#include "runtime/BitmapData.h"

namespace qg {

// The secret room's pictures that carry its clues and its pieces' states: the door's
// symbols and the wall that gives their code, the lever lock's dials and the note that
// gives their sequence, the shield's stones, the sealed door's tiles, the altar's slots
// and buttons, the glider's seams and the loose stone.
class RoomSpecial1Art {
 public:
  static DocumentCatalog::Painters painters();

  // A face of the burned door's dials with symbol number `symbol` (1 is s1). The wall's
  // plaque shows the code in the same faces, side by side from its top-left corner.
  static void doorFace(rt::BitmapData& face, int symbol);
  static constexpr int faceWidth = 164, faceHeight = 160, plaqueLeft = 190, plaqueTop = 450;
};

}  // namespace qg
