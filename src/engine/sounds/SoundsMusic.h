#pragma once
#include "export/ExporterSupportSound.h"

namespace qg {

// The background music; the application shell builds it and asks it for the id.
class SoundsMusic : public ExporterSupportSound {
 public:
  static constexpr const char* Music_Background = "Music_Background";

  SoundsMusic();
};

}  // namespace qg
