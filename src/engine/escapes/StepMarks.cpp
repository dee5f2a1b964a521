/*
 * Holds one state per walkthrough step and marks steps by looking up a message or asset id in the
 * installed rooms' trigger tables; reset() must size the list first, as marks beyond it are
 * ignored.
 */
#include "escapes/StepMarks.h"

#include <utility>

#include "escapes/RoomRegistry.h"

namespace qg {

void StepMarks::useRooms(std::shared_ptr<const RoomRegistry> rooms) {
  _rooms = std::move(rooms);
}

void StepMarks::reset(size_t steps) {
  // Earlier marks are dropped even if the number of steps is unchanged.
  _states.assign(steps, 0);
}

void StepMarks::pass(unsigned index) {
  // A step already revealed stays 1 when its trigger fires later, and repeated triggers change
  // nothing.
  if (index < _states.size() && _states[index] == 0) _states[index] = -1;
}

void StepMarks::reveal(unsigned index) {
  if (index < _states.size() && _states[index] == 0) _states[index] = 1;
}

void StepMarks::markByMessage(const std::string& message) {
  if (_rooms) markAll(_rooms->byMessage(), message);
}

void StepMarks::markByAdd(const std::string& assetId) {
  if (_rooms) markAll(_rooms->byAdd(), assetId);
}

void StepMarks::markByRemoval(const std::string& assetId) {
  if (_rooms) markAll(_rooms->byRemoval(), assetId);
}

void StepMarks::markAll(const StepTriggers& table, const std::string& key) {
  auto found = table.find(key);
  if (found == table.end()) return;
  for (unsigned step : found->second) pass(step);
}

}  // namespace qg
