#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace qg {

// Which walkthrough steps a change marks done, by trigger: the asset id of an item
// entering or leaving the inventory, or the gameplay message of a show or hide. The
// steps are places in the room's list in GameSteps.cpp.
using StepTriggers = std::unordered_map<std::string, std::vector<unsigned>>;

class StepTables {
 public:
  static const StepTriggers& byAdd();
  static const StepTriggers& byRemoval();
  static const StepTriggers& byMessage();
};

}  // namespace qg
