#pragma once
// The game's rooms as the engine receives them, for the test programs that link the rooms.
#include <map>
#include <memory>
#include <vector>

#include "escapes/RoomRegistry.h"
#include "game/GameMain.h"
#include "rooms/RoomTable.h"

namespace qg::test {

// Installs the game's rooms with the given scripts in place of theirs and no script for
// the others (they build the plain Room); their walkthroughs and item names stay the
// game's. RoomTable::install() goes back to the game's own.
inline void installRooms(const std::map<int, RoomFactory>& scripts) {
  std::vector<RoomRegistration> rooms;
  for (const auto& entry : RoomTable::all()) {
    auto room = entry.registration();
    auto script = scripts.find(entry.number);
    room.factory = script == scripts.end() ? nullptr : script->second;
    rooms.push_back(std::move(room));
  }
  GameMain::installRooms(std::make_shared<const RoomRegistry>(std::move(rooms)));
}

}  // namespace qg::test
