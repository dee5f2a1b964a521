#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace qg {

// Which walkthrough steps a change marks done, by trigger: the asset id of an item
// entering or leaving the inventory, or the gameplay message of a show or hide. The
// steps are places in the room's own list.
using StepTriggers = std::unordered_map<std::string, std::vector<unsigned>>;

// The name the inventory's name box shows for an item, by asset id.
using ItemNames = std::map<std::string, std::string>;

// A room's walkthrough: its step texts in step order and the triggers that mark them.
struct Walkthrough {
  std::vector<std::string> steps;
  StepTriggers byAdd;
  StepTriggers byRemoval;
  StepTriggers byMessage;
};

}  // namespace qg
