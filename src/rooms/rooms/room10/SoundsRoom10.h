#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 10's sounds.
class SoundsRoom10 : public ExporterSupportSound {
 public:
  SoundsRoom10();
};

}  // namespace qg
