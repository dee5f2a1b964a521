#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qg {

// One game's downloaded pictures, held until the whole list has arrived.
struct IconDirectory {
  std::string directoryName;  // the game id
  std::vector<uint8_t> iconData;
  std::optional<std::vector<uint8_t>> titleData;
};

}  // namespace qg
