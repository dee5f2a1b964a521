/*
 * Takes the rooms by value, refuses repeated numbers or names, and folds each walkthrough into
 * shared tables in a single pass. Afterwards it only answers lookups. find scans the rooms in
 * order and returns null or a pointer into the registry's own list, valid no longer than that
 * list.
 */
#include "escapes/RoomRegistry.h"

#include <set>
#include <stdexcept>
#include <utility>

namespace qg {

namespace {

void joinTriggers(StepTriggers& into, const StepTriggers& from) {
  for (const auto& [key, steps] : from) {
    auto& joined = into[key];
    joined.insert(joined.end(), steps.begin(), steps.end());
  }
}

}  // namespace

RoomRegistry::RoomRegistry(std::vector<RoomRegistration> rooms) : _rooms(std::move(rooms)) {
  std::set<int> numbers;
  std::set<std::string> names;
  for (const auto& room : _rooms) {
    if (!numbers.insert(room.number).second)
      throw std::invalid_argument("room number " + std::to_string(room.number) + " is registered twice");
    if (!names.insert(room.qualifiedName).second)
      throw std::invalid_argument("room name " + room.qualifiedName + " is registered twice");
    join(room);
  }
}

void RoomRegistry::join(const RoomRegistration& room) {
  // The constructor joins rooms in list order, so entry i here belongs to _rooms[i]; joining in
  // another order would break that match.
  _stepLists.push_back(room.walkthrough.steps);
  joinTriggers(_byAdd, room.walkthrough.byAdd);
  joinTriggers(_byRemoval, room.walkthrough.byRemoval);
  joinTriggers(_byMessage, room.walkthrough.byMessage);
  _itemNames.insert(room.itemNames.begin(), room.itemNames.end());
}

const RoomRegistration* RoomRegistry::find(const std::string& qualifiedName) const {
  for (const auto& room : _rooms)
    if (room.qualifiedName == qualifiedName) return &room;
  return nullptr;
}

const RoomRegistration* RoomRegistry::find(int number) const {
  for (const auto& room : _rooms)
    if (room.number == number) return &room;
  return nullptr;
}

}  // namespace qg
