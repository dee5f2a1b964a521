#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qg {

class Room;

// Whether a stored input record can be replayed into a room at all: its header
// matches, and every input is whole and names a scene and an object the room has.
class RecordCheck {
 public:
  // Empty when usable, else why not.
  static std::string problem(const Room& room, const std::vector<uint8_t>& record);
};

}  // namespace qg
