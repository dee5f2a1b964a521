#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 12's sounds.
class SoundsRoom12 : public ExporterSupportSound {
 public:
  SoundsRoom12();
};

}  // namespace qg
