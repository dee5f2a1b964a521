// A stored input record checked against a room: the first byte picks the room, the
// rest is the record as the save file holds it.
#include <map>

#include "FuzzGame.h"
#include "escapes/Room.h"
#include "shell/RecordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (size == 0) return 0;
  // The check only reads the room: one of each serves every input, kept to the end.
  static auto* built = new std::map<int, std::shared_ptr<qg::Room>>();
  const int number = qg::FuzzGame::roomFor(data[0]);
  auto& room = (*built)[number];
  if (!room) room = qg::FuzzGame::build(number);
  if (!room) return 0;
  const std::vector<uint8_t> record(data + 1, data + size);
  qg::RecordCheck::problem(*room, record);
  qg::RecordCheck::wholeLength(record);
  return 0;
}
