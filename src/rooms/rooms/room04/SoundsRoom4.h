#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 4's sounds: the fireplace, the bookcase, the winding-key box and the two zooms.
class SoundsRoom4 : public ExporterSupportSound {
 public:
  SoundsRoom4();
};

}  // namespace qg
