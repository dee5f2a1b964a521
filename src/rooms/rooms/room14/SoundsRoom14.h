#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 14's sounds.
class SoundsRoom14 : public ExporterSupportSound {
 public:
  SoundsRoom14();
};

}  // namespace qg
