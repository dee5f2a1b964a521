/*
 * Sets up one headless game per process and gives fuzz targets the helpers to drive it. prepare
 * has to come first: it empties the scratch folder, so a file written there earlier would be lost,
 * and it hands the game its data and storage folders. After that roomFor turns an input byte into
 * a room number, build makes that room and puts it on the stage, and settle lets time pass. The
 * scratch path, the room numbers and the storage names are worked out on first use and then kept.
 */
#include "FuzzGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "WalkSetup.h"
#include "escapes/Room.h"
#include "game/GameMain.h"
#include "rooms/RoomTable.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

namespace qg {

namespace {
bool prepared = false;
}

void FuzzGame::prepare() {
  if (prepared) return;
  prepared = true;
  // The variable only has to exist: even an empty QG_FUZZ_LOG turns the log on.
  rt::Log::setQuiet(std::getenv("QG_FUZZ_LOG") == nullptr);
  // Clears what an earlier process with the same id may have left behind.
  std::filesystem::remove_all(scratch());
  std::filesystem::create_directories(scratch());
  // scratch() has already built its static string by now, so the string is destroyed only after
  // this handler has run. The error code form keeps a failed removal from throwing during exit.
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(scratch(), ec);
  });
  const char* data = std::getenv("QG_FUZZ_DATA");
  // An empty QG_FUZZ_DATA counts as not set.
  WalkSetup::prepare(data && *data ? data : QG_BINARY_DIR, scratch() + "/storage");
}

// In memory where the system has such a folder: every save is flushed to the disk, and
// a disk's flushes would cost the targets that write most of their time.
const std::string& FuzzGame::scratch() {
  static const std::string folder = [] {
    std::error_code ec;
    // A TMPDIR that is set wins over the folder in memory.
    const bool inMemory = std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ec) &&
                          ::access("/dev/shm", W_OK) == 0;
    const std::filesystem::path base = inMemory ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps targets that run side by side out of each other's files.
    return (base / ("qg-fuzz-" + std::to_string(::getpid()))).string();
  }();
  return folder;
}

std::string FuzzGame::writeScratch(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = scratch() + "/" + name;
  rt::Files::writeBytes(path, std::vector<uint8_t>(data, data + size));
  return path;
}

const std::vector<int>& FuzzGame::rooms() {
  static const std::vector<int> numbers = [] {
    std::vector<int> all;
    for (const auto& entry : RoomTable::all()) all.push_back(entry.number);
    return all;
  }();
  return numbers;
}

int FuzzGame::roomFor(uint8_t selector) {
  // The remainder keeps any byte within the table: with 10 rooms, selector 23 gives index 3. The
  // table must not be empty.
  return rooms()[selector % rooms().size()];
}

std::shared_ptr<Room> FuzzGame::build(int number) {
  std::shared_ptr<Room> made;
  bool failed = false;
  GameMain::createRoom(
      number, [&](const std::shared_ptr<Room>& room) { made = room; },
      [&](const std::string&) { failed = true; });
  // The room arrives through a callback, perhaps some turns later. The wait ends on success, on
  // failure or after 100 turns of 16, and the last two both return null.
  for (int i = 0; i < 100 && !made && !failed; ++i) rt::Runtime::get().advance(16);
  if (made) rt::Runtime::get().stage().addChild(made);
  return made;
}

void FuzzGame::settle(int turns) {
  for (int i = 0; i < turns; ++i) rt::Runtime::get().advance(50);
}

const std::vector<std::string>& FuzzGame::storageNames() {
  // The storage folder seeds store a name as its position in this list, so "room1.save" is 2.
  // Reordering the list or inserting into it changes what existing inputs mean.
  static const std::vector<std::string> names = {"player.state",
                                                 "options.state",
                                                 "room1.save",
                                                 "room2.save",
                                                 "room15.save",
                                                 "room666.save",
                                                 "player.state.bad",
                                                 "player.state.bad2",
                                                 "player.state.bad3",
                                                 "player.state.bad0",
                                                 "player.state.bad999999",
                                                 "room1.save.bad",
                                                 "room1.save.bad7",
                                                 "options.state.bad",
                                                 "room1.save.tmp1_2",
                                                 "player.state.tmp99_0",
                                                 "x.tmp_1",
                                                 ".tmp1_1",
                                                 "IconsForOtherGames",
                                                 "IconsForOtherGames.incoming",
                                                 "IconsForOtherGames/MoreGames.xml",
                                                 "analytics.log"};
  return names;
}

}  // namespace qg
