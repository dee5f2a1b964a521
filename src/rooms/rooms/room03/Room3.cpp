/*
 * Wires room 3's puzzle, in which two chains meet at the clock. The opened letter gives the circle
 * order that opens the clock's face, and the chest gives the gear that goes into it; the key this
 * reveals opens the door upstairs.
 */
#include "rooms/room03/Room3.h"

#include "rooms/room03/Room3Clues.h"

namespace qg {

Room3::Room3(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  std::tie(items, main, chest, clock, letterZoom, table, upstairs) = createScenes(Scenes{});

  // The circles to press last, as the letter gives them: circle2, 4, 8, 6.
  const std::vector<int> clockCode = Room3Clues::circleIndices();

  // Wiring, in its order.
  actionCombination(items->letterOpener, items->letter, items->letterOpened);
  actionShowZoom(items->letterOpened, letterZoom);
  actionMove(main->upstairs, upstairs);
  actionMove(main->table, table);
  actionMove(main->clock, clock);
  actionCombinationLock(chest->lockCollection, chest->lockCollection_aCollection,
                        actionToggle({chest->chestOpen, chest->gear}), "Combination", nullptr, false);
  actionTake(chest->gear, items->gear);
  // Needs the gear, and placing it brings out the key.
  actionFlip(clock->faceOpen, clock->gearPlaced, predicateItem(items->gear), actionToggle({clock->key}));
  // Solving the sequence swaps the circles for the open face, the sprite that the gear's flip
  // above starts from.
  actionSequenceLock(clock->circleCollection, clockCode,
                     actionToggle({clock->circleCollection, clock->faceOpen}), nullptr,
                     clock->blinkCollection, 1);
  actionTake(clock->key, items->key);
  // Needs no item: moving the stuff aside reveals the letter opener.
  actionFlip(table->stuff, table->stuffMoved, nullptr, actionToggle({table->letterOpener}));
  actionTake(table->letterOpener, items->letterOpener);
  actionMove(upstairs->chest, chest);
  actionTake(upstairs->letter, items->letter);
  actionFlip(upstairs->closedDoor, upstairs->doorOpen, predicateItem(items->key));
  // The exit is the open door, which appears only through the key's flip above.
  actionExit(upstairs->doorOpen);

  startRoom(main);
}

}  // namespace qg
