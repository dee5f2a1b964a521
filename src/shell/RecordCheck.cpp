/*
 * Walks a stored input record and returns the first reason it cannot be replayed, or an empty
 * text. Two header bytes come first; a record of just those, if they match, passes.
 */
#include "shell/RecordCheck.h"

#include "escapes/Room.h"

namespace qg {

std::string RecordCheck::problem(const Room& room, const std::vector<uint8_t>& record, int roomVersion) {
  if (record.size() < 2) return "it is shorter than its header";
  if (record[0] != roomVersion) return "it was saved by another version of the room";
  if (record[1] != Room::REPLAY_SYSTEM_VERSION) return "it has another format";
  const auto& scenes = room.scenes();
  for (size_t i = 2; i < record.size(); ++i) {
    int code = record[i];
    // A code below the offset is a whole input in one byte; the others name a scene and need an
    // object byte after them.
    if (code < Room::REPLAY_SPECIAL_CODE_OFFSET) continue;
    if (i + 1 >= record.size()) return "its last click is cut off";
    size_t scene = size_t(code - Room::REPLAY_SPECIAL_CODE_OFFSET);
    // Steps over the object byte so the loop does not take it for a code: offset + 2 followed by 5
    // is object 5 of scene 2.
    size_t object = record[++i];
    if (scene >= scenes.size() || object >= scenes[scene]->allObjects().size())
      return "it clicks an object the room does not have";
  }
  return "";
}

}  // namespace qg
