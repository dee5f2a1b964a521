#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 2's sounds: the arrow, the statue dials, the walks, the scope and the falls.
class SoundsRoom2 : public ExporterSupportSound {
 public:
  SoundsRoom2();
};

}  // namespace qg
