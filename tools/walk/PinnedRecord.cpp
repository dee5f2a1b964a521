/*
 * Derives a record's path from its walk's path and turns the first difference between two records
 * into a message. It works on paths and bytes in memory only; reading and writing files is left to
 * the caller.
 */
#include "PinnedRecord.h"

#include <algorithm>

namespace qg {

namespace {

std::string byteAt(const std::vector<uint8_t>& bytes, size_t at) {
  return at < bytes.size() ? std::to_string(bytes[at]) : "the end";
}

}  // namespace

std::string PinnedRecord::pathFor(const std::string& walkPath) {
  const std::string extension = ".walk";
  // The size test keeps the subtraction from wrapping on short paths. Without the extension the
  // whole path stays: notes.txt gives notes.txt.record.
  const bool walk = walkPath.size() >= extension.size() &&
                    walkPath.compare(walkPath.size() - extension.size(), extension.size(), extension) == 0;
  return (walk ? walkPath.substr(0, walkPath.size() - extension.size()) : walkPath) + ".record";
}

std::string PinnedRecord::compare(const std::string& room, const std::vector<uint8_t>& pinned,
                                  const std::vector<uint8_t>& live) {
  if (pinned == live) return "";
  // Stops at the end of the shorter record: 1 5 against 1 5 7 gives byte 2, "was the end, is 7".
  const size_t moved =
      size_t(std::mismatch(pinned.begin(), pinned.end(), live.begin(), live.end()).first - pinned.begin());
  return "room " + room + " records other bytes than its pinned record: byte " + std::to_string(moved) +
         " was " + byteAt(pinned, moved) + ", is " + byteAt(live, moved) +
         "; saved games would replay into other objects. Raise the room's version (the record's first "
         "byte) and re-record with walk --record";
}

}  // namespace qg
