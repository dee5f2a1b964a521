#pragma once
#include <memory>

#include "escapes/Room.h"

namespace qg {

class Room1Items;
class Room1Main;
class Room1Chest;
class Room1Horse;
class Room1House;
class Room1Well;

// The tutorial: a yard with a horse, a chest, a house window and a well. The
// companion leads the player from step to step and hint markers show what to click.
class Room1 : public Room {
 public:
  Room1(IPackagePtr packageBacking, int seed);

 private:
  // Runs its action the first time it runs with its predicate passing; then is spent.
  Action actionOnce(Action action, Predicate predicate = nullptr);
  HintMarkerPtr marker(const rt::DisplayObjectPtr& target);

  std::shared_ptr<Room1Items> items;
  std::shared_ptr<Room1Main> main;
  std::shared_ptr<Room1Chest> chest;
  std::shared_ptr<Room1Horse> horse;
  std::shared_ptr<Room1House> house;
  std::shared_ptr<Room1Well> well;
};

}  // namespace qg
