#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// The tutorial room's sounds.
class SoundsRoom1 : public ExporterSupportSound {
 public:
  SoundsRoom1();
};

}  // namespace qg
