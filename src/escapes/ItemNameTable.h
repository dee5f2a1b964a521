#pragma once
#include <map>
#include <string>

namespace qg {

// The name the inventory's name box shows for an item, by asset id.
class ItemNameTable {
 public:
  static const std::map<std::string, std::string>& names();
};

}  // namespace qg
