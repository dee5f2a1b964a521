#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 5's sounds.
class SoundsRoom5 : public ExporterSupportSound {
 public:
  SoundsRoom5();
};

}  // namespace qg
