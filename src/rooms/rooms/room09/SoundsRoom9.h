#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// Room 9's sounds.
class SoundsRoom9 : public ExporterSupportSound {
 public:
  SoundsRoom9();
};

}  // namespace qg
