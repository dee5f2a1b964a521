#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 13's sounds.
class SoundsRoom13 : public ExporterSupportSound {
 public:
  SoundsRoom13();
};

}  // namespace qg
