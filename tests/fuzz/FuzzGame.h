#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qg {

class Room;

// What the fuzz targets share: the headless game with the build's Data/ (or the folder
// holding Data/ named by QG_FUZZ_DATA), saves in a scratch folder of the process (in
// memory where it can be, removed at exit), a quiet log, and rooms built the way the
// game builds them.
class FuzzGame {
 public:
  // Once per process; later calls do nothing.
  static void prepare();
  // The scratch folder; files written there are the target's own.
  static const std::string& scratch();
  static std::string writeScratch(const std::string& name, const uint8_t* data, size_t size);
  // The game's room numbers, in the room table's order.
  static const std::vector<int>& rooms();
  // The room a fuzz input's first byte selects.
  static int roomFor(uint8_t selector);
  // Builds the room with its package loaded; none when it cannot be built.
  static std::shared_ptr<Room> build(int number);
  // Runs the game's timers for a while (a replay plays out over turns).
  static void settle(int turns = 20);
  // The names the game looks for in its save folder at start-up, and names beside them.
  static const std::vector<std::string>& storageNames();
};

}  // namespace qg
