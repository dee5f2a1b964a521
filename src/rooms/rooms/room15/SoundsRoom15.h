#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 15's sounds.
class SoundsRoom15 : public ExporterSupportSound {
 public:
  SoundsRoom15();
};

}  // namespace qg
