#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 8's sounds.
class SoundsRoom8 : public ExporterSupportSound {
 public:
  SoundsRoom8();
};

}  // namespace qg
