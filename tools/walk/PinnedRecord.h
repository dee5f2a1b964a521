#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qg {

// The record a room's walk made when it was last approved, kept beside the walk
// (tests/walks/roomN.record beside roomN.walk). A walk that records other bytes means the
// room's saves would replay into other objects: the walk fails until the room's version
// is raised (players' old saves are then set aside, never replayed) and the record is
// written again with `walk --record`.
class PinnedRecord {
 public:
  // SCRIPT.walk -> SCRIPT.record.
  static std::string pathFor(const std::string& walkPath);
  // Empty when the live record is the pinned one; else which room, the first byte that
  // moved and what to do.
  static std::string compare(const std::string& room, const std::vector<uint8_t>& pinned,
                             const std::vector<uint8_t>& live);
};

}  // namespace qg
