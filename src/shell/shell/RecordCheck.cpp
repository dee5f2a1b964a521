/*
 * Judges a stored input record against a room without replaying it, and measures how much of it is
 * whole. Both walks stop at the first incomplete input, so a usable record may still need cutting
 * to its whole length.
 */
#include "shell/RecordCheck.h"

#include "escapes/InputRecord.h"
#include "escapes/Room.h"

namespace qg {

std::string RecordCheck::problem(const Room& room, const std::vector<uint8_t>& record) {
  switch (InputRecord::checkHeader(record, room.version())) {
    case InputRecord::Header::TooShort:
      return "it is shorter than its header";
    case InputRecord::Header::OtherRoomVersion:
      return "it was saved by another version of the room";
    case InputRecord::Header::OtherFormat:
      return "it has another format";
    case InputRecord::Header::Usable:
      break;
  }
  const auto& scenes = room.scenes();
  for (const auto& input : InputRecord::readInputs(record)) {
    if (!input.whole) break;
    // Only clicks are checked against the room's scenes and objects.
    if (input.kind != InputRecord::Input::Kind::Click) continue;
    const size_t scene = size_t(input.scene), object = size_t(input.object);
    // The scene is tested first, as its object list can be looked up only if it exists.
    if (scene >= scenes.size() || object >= scenes[scene]->allObjects().size())
      return "it clicks an object the room does not have";
  }
  return "";
}

size_t RecordCheck::wholeLength(const std::vector<uint8_t>& record) {
  // Too short for a header: its own size is returned, so the result never exceeds the record.
  if (record.size() < InputRecord::HEADER_SIZE) return record.size();
  size_t length = InputRecord::HEADER_SIZE;
  for (const auto& input : InputRecord::readInputs(record)) {
    if (!input.whole) break;
    length += InputRecord::sizeOf(input);
  }
  return length;
}

}  // namespace qg
