#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// The secret room's sounds.
class SoundsRoomSpecial1 : public ExporterSupportSound {
 public:
  SoundsRoomSpecial1();
};

}  // namespace qg
