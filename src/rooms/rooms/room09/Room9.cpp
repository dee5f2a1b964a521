/*
 * Wires room 9 in one constructor: it creates the scenes, attaches item combinations, moves, flips
 * and takes to their sprites, then starts on the main view. Scenes affect each other through
 * toggles, as when the fanned fire in the pot scene reveals the rag in the cage scene.
 */
#include "rooms/room09/Room9.h"

#include "game/GameMain.h"

namespace qg {

Room9::Room9(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // Bound by position, so the names must keep the order of Room9::Scenes in the header.
  auto [items, main, birdCage, book, bowlMagicZoom, cabinet, door, lock, pipes, pot, wood] =
      createScenes(Scenes{});

  // The potion, in four steps: each needs the one before.
  actionCombination(items->rock, items->rockTwo, items->spark);
  // The bowl takes the feather, then the rat tail, then the full glass, each result feeding the
  // next call. The spark made from the two rocks goes to the logs in the pot instead.
  actionCombination(items->bowl, items->feather, items->bowlFeather);
  actionCombination(items->bowlFeather, items->ratTail, items->bowlRatFeather);
  actionCombination(items->bowlRatFeather, items->fullGlass, items->bowlMagicZoom);
  actionShowZoom(items->bowlMagicZoom, bowlMagicZoom);

  // Wiring, in its order.
  actionMove(main->wood, wood);
  actionMove(main->book, book);
  actionMove(main->pot, pot);
  actionMove(main->cabinet, cabinet);
  actionMove(main->birdCage, birdCage);
  actionFlip(birdCage->rag, birdCage->cageClosed);
  actionTake(birdCage->key, items->key);
  actionTake(birdCage->feather, items->feather);
  actionMove(birdCage->cageClosed, lock);
  // Drinking the potion leaves the zoom under the door for good: there is no way back.
  actionMove(bowlMagicZoom->bowl, door, nullptr, false, nullptr, nullptr, true);
  // The blower starts hidden and is toggled into view as the drawer opens.
  actionFlip(cabinet->drawer, cabinet->openDrawer, nullptr, actionToggle({cabinet->blower}));
  actionTake(cabinet->blower, items->blower);
  actionTake(cabinet->rockTwo, items->rockTwo);
  actionFlip(cabinet->cabinetDoor, cabinet->openCabinet, predicateItem(items->key));
  actionTake(cabinet->bowl, items->bowl);
  actionMove(cabinet->openCabinet, pipes);
  actionExit(door->hole);
  // By this point the rag's flip has shown the closed cage, so the toggle hides it and reveals the
  // key and feather. The code 1, 4, 3, 5 means symbols s2, s5, s4 and s6, since sK reads K - 1.
  actionCombinationLock(lock->lockCollection, lock->lockCollection_sCollection,
                        actionMultiple({actionPopScene(), actionToggle({birdCage->cageClosed, birdCage->key,
                                                                        birdCage->feather})}));
  // Solving the pipes toggles both glasses at once, and fullGlass is the one that can be taken.
  actionSwapInteraction(pipes->elementCollection, pipes->marker, nullptr,
                        actionToggle({pipes->glass, pipes->fullGlass}), 2308);
  actionTake(pipes->fullGlass, items->fullGlass);
  actionTake(pipes->ratTail, items->ratTail);
  // Three flips in a chain, each needing its own item: logs, spark, then blower. The last also
  // toggles the lowered cage and the rag.
  actionFlip(pot->putLogs, pot->logsPot, predicateItem(items->logs));
  actionFlip(pot->logsPot, pot->fire, predicateItem(items->spark));
  actionFlip(pot->fire, pot->fireStrong, predicateItem(items->blower),
             actionToggle({pot->cageDown, birdCage->rag}));
  actionFlip(wood->appleBox, wood->appleBoxMoved, nullptr, actionToggle({wood->logs}));
  actionTake(wood->logs, items->logs);
  actionTake(wood->rock, items->rock);
  actionDiamond(GameMain::DIAMOND_8, wood->diamond);

  // Comes last, once the scenes are wired.
  startRoom(main);
}

}  // namespace qg
