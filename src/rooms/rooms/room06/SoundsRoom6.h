#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 6's sounds: walking between the views, climbing the ladders, the glass lock's
// clicks and the changes of the hall.
class SoundsRoom6 : public ExporterSupportSound {
 public:
  SoundsRoom6();
};

}  // namespace qg
