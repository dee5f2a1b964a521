#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 7's sounds.
class SoundsRoom7 : public ExporterSupportSound {
 public:
  SoundsRoom7();
};

}  // namespace qg
