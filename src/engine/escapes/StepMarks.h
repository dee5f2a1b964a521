#pragma once
#include <memory>
#include <string>
#include <vector>

#include "escapes/Walkthrough.h"

namespace qg {

class RoomRegistry;

// The walkthrough state of the room being played: one state a step (0 open, -1 done by
// the player, 1 revealed), marked done by the installed rooms' triggers. A room and its
// inventory are built with the one they mark; the game's is Game::steps().
class StepMarks {
 public:
  // The triggers come from these rooms (none: nothing marks a step).
  void useRooms(std::shared_ptr<const RoomRegistry> rooms);
  // Every step of a list of this many steps open.
  void reset(size_t steps);
  const std::vector<int>& states() const { return _states; }
  // An open step becomes done, or revealed; any other state stays.
  void pass(unsigned index);
  void reveal(unsigned index);

  void markByMessage(const std::string& message);
  void markByAdd(const std::string& assetId);
  void markByRemoval(const std::string& assetId);

 private:
  void markAll(const StepTriggers& table, const std::string& key);

  std::shared_ptr<const RoomRegistry> _rooms;
  std::vector<int> _states;
};

}  // namespace qg
