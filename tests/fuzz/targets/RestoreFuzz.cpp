// A save file restored the way the shell restores a room: the first byte picks the
// room, the rest is the file; the room's session builds the room, checks the save,
// replays it or keeps it aside, and saves what the room re-recorded.
#include <filesystem>

#include "FuzzGame.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "shell/RoomSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (size == 0) return 0;
  const int number = qg::FuzzGame::roomFor(data[0]);
  const std::string storage = qg::FuzzGame::scratch() + "/storage";
  std::filesystem::remove_all(storage);
  std::filesystem::create_directories(storage);
  rt::Files::writeBytes(qg::RoomSession::savePath(number), std::vector<uint8_t>(data + 1, data + size));
  qg::RoomSession session(number, {});
  session.open(rt::Runtime::get().stage(), {});
  for (int i = 0; i < 100 && !session.room(); ++i) rt::Runtime::get().advance(16);
  qg::FuzzGame::settle();
  session.close();
  return 0;
}
