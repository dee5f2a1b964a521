// Inputs replayed into a fresh room: the first byte picks the room, the rest are the
// inputs after a header of the room's own version. The game replays only records its
// check lets through, so the check comes first, against one room of each kind built
// once; a fresh room is built only for a record the game would replay.
#include <map>

#include "FuzzGame.h"
#include "escapes/InputRecord.h"
#include "escapes/Room.h"
#include "shell/RecordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (size == 0) return 0;
  const int number = qg::FuzzGame::roomFor(data[0]);
  static auto* checked = new std::map<int, std::shared_ptr<qg::Room>>();
  auto& probe = (*checked)[number];
  if (!probe) probe = qg::FuzzGame::build(number);
  if (!probe) return 0;
  std::vector<uint8_t> record{uint8_t(probe->version()), uint8_t(qg::InputRecord::FORMAT_VERSION)};
  record.insert(record.end(), data + 1, data + size);
  if (!qg::RecordCheck::problem(*probe, record).empty()) return 0;
  auto room = qg::FuzzGame::build(number);
  if (!room) return 0;
  room->loadFromReplay(record);
  qg::FuzzGame::settle();
  room->dispose();
  room->removeFromParent();
  return 0;
}
