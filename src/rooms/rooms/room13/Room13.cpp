/*
 * Wires the room's scenes into one chain of puzzles, mostly by making one action's item the
 * condition of another. The brush bares the brick buttons, the knife frees the leather, and the
 * leather is needed for the acid. The shield yields the key, and key and acid together lower the
 * cage. The crowbar opens the way to the final lock, which also needs the components from the
 * chest.
 */
#include "rooms/room13/Room13.h"

#include "game/GameMain.h"
#include "rooms/room13/Room13Clues.h"

namespace qg {

Room13::Room13(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The names bind by position, not by type, so they must follow the order of Scenes in the
  // header; there the final lock comes before the brick wall.
  auto [cage, desk, items, left, main, end, brick, right, statue, picture, notebook] = createScenes(Scenes{});

  // The brick wall's buttons as positions in sCollection: s2, s1, s3, s5, s6, s8, s7, s4, s9.
  const std::vector<int> buttonCode = Room13Clues::brickOrder();

  // Wiring, in its order.
  actionMove(main->left, left);
  actionMove(main->right, right);
  actionMove(main->statue, statue);
  actionFlip(main->crack, main->minigame, predicateItem(items->crowbar), actionToggle({main->afterPuzzle}));
  actionMove(main->minigame, end);
  actionExit(main->openDoor);
  actionTake(main->food, items->meat);
  actionDiamond(GameMain::DIAMOND_12, statue->diamond);
  actionFlip(statue->placeShield, statue->shield, predicateItem(items->shield), actionToggle({statue->key}));
  actionTake(statue->key, items->key);
  actionTake(right->brush, items->brush);
  actionFlip(right->wolf, right->door, predicateItem(items->meat));
  actionMove(right->picture, picture);
  actionMove(right->door, brick);
  actionMove(right->desk, desk);
  actionTake(desk->saw, items->saw);
  actionTake(desk->leather, items->leather, predicateItem(items->knife));
  actionTake(left->acid, items->acid, predicateItem(items->leather));
  // The first flip ends in the sprite the second starts from, so the key comes before the acid.
  actionFlip(left->beforeKey, left->beforeAcid, predicateItem(items->key));
  actionFlip(left->beforeAcid, left->cagedown, predicateItem(items->acid));
  actionMove(left->cagedown, cage);
  actionSequenceLock(brick->sCollection, buttonCode, actionToggle({brick->piece, brick->hole}), nullptr,
                     brick->markerCollection, 1);
  actionTake(brick->piece, items->shield);
  // Nothing takes the dirt's place, hence nullptr; the same step toggles all the wall's buttons.
  actionFlip(brick->dirt, nullptr, predicateItem(items->brush), actionToggle(brick->sCollection));
  actionTake(brick->knife, items->knife);
  actionFlip(cage->chestClosed, cage->chestCracked, predicateItem(items->saw));
  actionFlip(cage->chestCracked, cage->chestOpen, nullptr, actionToggle({cage->components, cage->notes}));
  actionTake(cage->components, items->components);
  actionTake(cage->notes, items->note);
  actionCombinationLock(picture->lockCollection, picture->lockCollection_sCollection,
                        actionToggle({picture->crowbar, picture->solved}));
  actionTake(picture->crowbar, items->crowbar);
  actionFlip(end->placeComponents, end->componentsAdded, predicateItem(items->components),
             actionToggle(end->lockCollection));
  // Solving toggles the door and the way into the lock together, then leaves the lock's scene.
  actionCombinationLock(end->lockCollection, end->lockCollection_sCollection,
                        actionMultiple({actionToggle({main->openDoor, main->minigame}), actionPopScene()}),
                        "CombinationEnd");
  actionShowZoom(items->note, notebook);

  startRoom(main);
}

}  // namespace qg
