#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 3's sounds: the clock, the jar, the chest, the stairs and the door.
class SoundsRoom3 : public ExporterSupportSound {
 public:
  SoundsRoom3();
};

}  // namespace qg
