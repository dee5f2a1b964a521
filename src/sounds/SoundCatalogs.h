#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "export/ExporterSupportSound.h"

namespace qg {

// Every sound catalogue of the game, for the tools that list their sound ids.
class SoundCatalogs {
 public:
  using Factory = std::function<std::shared_ptr<ExporterSupportSound>()>;
  static const std::vector<Factory>& all();
};

}  // namespace qg
