/*
 * Wires the room's puzzles by linking sprites across its scenes. Items carry progress from one
 * view to another, while toggles change sprites in other views, so solving something in one place
 * opens the way elsewhere. The hammer leads to the column puzzle, the coin to the lever, and the
 * lever to the hole; there the lit torch and the axe prepare the statue lock, which yields the
 * crown for the door.
 */
#include "rooms/room11/Room11.h"

namespace qg {

Room11::Room11(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The names bind by position, so their order must match the Scenes list in the header.
  auto [door, hole, items, left, main, minigame, statue, right] = createScenes(Scenes{});

  // Wiring, in its order.
  actionMove(main->left, left);
  actionMove(main->right, right);
  actionMove(main->door, door);
  actionMove(main->hole, hole);
  actionTake(main->crown, items->crown);
  actionTake(door->torch, items->torch);
  actionMove(door->waterZoom, statue);
  actionFlip(door->crownSlot, door->doorOpen, predicateItem(items->crown));
  actionExit(door->doorOpen);
  actionTake(left->coin, items->coin);
  actionTake(left->axe, items->axe);
  actionFlip(left->brokenColumn, left->loweredColumn, predicateItem(items->hammer));
  actionMove(left->loweredColumn, minigame);
  actionFlip(left->insertLever, left->insertedLever, predicateItem(items->lever));
  // Needs no item, hence the null predicate; the toggle brings in the hole that leads to the
  // chamber.
  actionFlip(left->insertedLever, left->leverMoved, nullptr, actionToggle({main->kingMoved, main->hole}));
  actionTake(left->fire, items->torchFire, predicateItem(items->torch));
  actionTake(right->hammer, items->hammer);
  actionFlip(right->coinBox, right->leverOnFloor, predicateItem(items->coin),
             actionToggle({right->leverInHand}));
  actionTake(right->leverOnFloor, items->lever);
  actionFlip(hole->putHead, hole->statueWithHead, predicateItem(items->torchFire),
             actionToggle({hole->darkness, hole->tube, hole->miniGameSlot}));
  // The statue view's water follows the door's.
  actionFlip(hole->tube, hole->tubeBroken, predicateItem(items->axe),
             actionToggle({door->water, statue->putLock}));
  actionTake(hole->miniGameSlot, items->minigamesloot);
  // Tiles jump to their new angle at once.
  actionRotationInteraction(
      minigame->rotationPuzzle_sliceCollection, 4, nullptr,
      actionMultiple(
          {actionPopScene(), actionToggle({left->loweredColumn, left->solvedColumn, left->insertLever})}),
      0, false);
  // The block is the first dial: until it is set in, the lock turns nothing.
  actionCombinationLock(statue->lockCollection, statue->lockCollection_sCollection,
                        actionToggle({main->queenMoved, main->crown, statue->solved}), "Combination",
                        predicateEnabled(statue->lock1));
  // Breaking the tube toggles putLock, so the axe comes before the block; this flip then enables
  // lock1, which the dials wait for.
  actionFlip(statue->putLock, statue->lock1, predicateItem(items->minigamesloot),
             actionToggle({statue->lockBackground}));

  startRoom(main);
}

}  // namespace qg
