#pragma once
#include <string>
#include <vector>

#include "escapes/RoomRegistration.h"
#include "escapes/Walkthrough.h"

namespace qg {

// Every room of the game, as the engine receives it at start-up: built once, in step-list
// order (the rooms, then the secret room), refusing a number or a name given twice.
// The walkthrough's lookups read the rooms' own tables joined here; every trigger key
// names its own room, so joining them changes no lookup.
class RoomRegistry {
 public:
  RoomRegistry() = default;
  // Throws std::invalid_argument naming a number or a name that comes twice.
  explicit RoomRegistry(std::vector<RoomRegistration> rooms);

  const std::vector<RoomRegistration>& rooms() const { return _rooms; }
  const RoomRegistration* find(const std::string& qualifiedName) const;
  const RoomRegistration* find(int number) const;

  // Each room's step texts, one list a room in registry order.
  const std::vector<std::vector<std::string>>& stepLists() const { return _stepLists; }
  const StepTriggers& byAdd() const { return _byAdd; }
  const StepTriggers& byRemoval() const { return _byRemoval; }
  const StepTriggers& byMessage() const { return _byMessage; }
  const ItemNames& itemNames() const { return _itemNames; }

 private:
  void join(const RoomRegistration& room);

  std::vector<RoomRegistration> _rooms;
  std::vector<std::vector<std::string>> _stepLists;
  StepTriggers _byAdd, _byRemoval, _byMessage;
  ItemNames _itemNames;
};

}  // namespace qg
