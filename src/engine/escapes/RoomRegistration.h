#pragma once
#include <functional>
#include <memory>
#include <string>

#include "escapes/Walkthrough.h"

namespace qg {

class Room;
class IPackage;

// Builds a room's script from its art package and its seed.
using RoomFactory = std::function<std::shared_ptr<Room>(std::shared_ptr<IPackage> packageBacking, int seed)>;

// What the engine knows of one room: its number, its qualified name
// ("corvelstudio.game::Room1"), how to build it (none: the plain Room), its walkthrough
// and the names of its items.
struct RoomRegistration {
  int number = 0;
  std::string qualifiedName;
  RoomFactory factory;
  Walkthrough walkthrough;
  ItemNames itemNames;
};

}  // namespace qg
