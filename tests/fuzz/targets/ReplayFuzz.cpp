// Inputs replayed into a fresh room: the first byte picks the room, the rest are the
// inputs after a header of the room's own version.
#include "FuzzGame.h"
#include "escapes/InputRecord.h"
#include "escapes/Room.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (size == 0) return 0;
  auto room = qg::FuzzGame::build(qg::FuzzGame::roomFor(data[0]));
  if (!room) return 0;
  std::vector<uint8_t> record{uint8_t(room->version()), uint8_t(qg::InputRecord::FORMAT_VERSION)};
  record.insert(record.end(), data + 1, data + size);
  room->loadFromReplay(record);
  qg::FuzzGame::settle();
  room->dispose();
  room->removeFromParent();
  return 0;
}
