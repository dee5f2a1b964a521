#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "export/ExporterSupportSound.h"

namespace qg {

// Every sound catalogue of the game (the common ones, then each room's from the room
// table), for the tools that list their sound ids.
class SoundCatalogs {
 public:
  using Factory = std::function<std::shared_ptr<ExporterSupportSound>()>;
  static std::vector<Factory> all();
};

}  // namespace qg
