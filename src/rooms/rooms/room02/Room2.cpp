/*
 * Wires room 2's puzzle: takes, moves and locks link the scenes' sprites to the inventory items,
 * and the main scene starts once the wiring is done.
 */
#include "rooms/room02/Room2.h"

#include "game/GameMain.h"

namespace qg {

Room2::Room2(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The targets follow the order of Scenes in Room2.h; each has its own pointer type, so a swapped
  // pair does not compile.
  std::tie(items, main, down, drawbridge, leftStatue, rightStatue, window) = createScenes(Scenes{});

  // The scope opens the far views while selected and stays selected.
  Predicate scopeHeld = predicateItemMultiUse(items->scope);

  actionCombination(items->bow, items->arrow, items->bowAndArrow);
  actionMove(main->leftStatue, leftStatue);
  actionMove(main->rightStatue, rightStatue);
  actionMove(main->window, window, scopeHeld);
  actionMove(main->bridge, drawbridge, scopeHeld);
  actionMove(main->down, down);
  actionTake(main->bowDown, items->bow);
  actionExit(main->bridgeDown);
  actionTake(down->pliers, items->pliers);
  actionTake(down->scope, items->scope);
  actionDiamond(GameMain::DIAMOND_2, down->diamond);
  // The strap is cut in the far view but the result shows in the main scene: bridge gives way to
  // bridgeDown, which is the exit, and the far view closes.
  actionUse(drawbridge->strapRight,
            actionMultiple({actionToggle({main->bridge, main->bridgeDown}), actionPopScene()}),
            predicateItem(items->bowAndArrow));
  actionTake(leftStatue->arrow, items->arrow, predicateItem(items->pliers));
  actionCombinationLock(
      rightStatue->lockCollection, rightStatue->lockCollection_cCollection,
      actionMultiple({actionToggle({main->rightStatue, main->bowDown, main->bowUp}), actionPopScene()}),
      "Combination", nullptr, false);

  startRoom(main);
}

}  // namespace qg
