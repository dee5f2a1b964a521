#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 11's sounds: stone steps between every view, the column, the tiles and the dials,
// the torch and the fire, the coin box, the lever, the pipe, the queen and the great door.
class SoundsRoom11 : public ExporterSupportSound {
 public:
  SoundsRoom11();
};

}  // namespace qg
