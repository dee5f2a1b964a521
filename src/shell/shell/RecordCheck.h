#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qg {

class Room;

// Whether a stored input record can be replayed into a room at all: its header
// matches, and every whole input names a scene and an object the room has.
class RecordCheck {
 public:
  // Empty when usable, else why not. A last input cut short is no reason: the inputs
  // before it are kept (see wholeLength).
  static std::string problem(const Room& room, const std::vector<uint8_t>& record);
  // The length of the record up to the end of its last whole input.
  static size_t wholeLength(const std::vector<uint8_t>& record);
};

}  // namespace qg
