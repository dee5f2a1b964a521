/*
 * Wires room 14: it creates the scenes, links their sprites with actions and starts in the main
 * view. Progress is carried by items, since one action takes an item and another asks for it
 * through predicateItem, and by sprites that are toggled in one view when a lock in another is
 * solved. Locks that need preparation are gated by predicateDisabled on the sprite that has to go
 * first.
 */
#include "rooms/room14/Room14.h"

#include "game/GameMain.h"

namespace qg {

Room14::Room14(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The names bind by position, so they must follow the order of the types in Room14::Scenes.
  auto [balcony, chainLock, items, desk, main, planet, wall, right, garden, end, scope] =
      createScenes(Scenes{});

  // Wiring, in its order.
  actionFlip(main->shoot, main->afterBreak, predicateItem(items->bowAndArrow));
  actionFlip(main->scopelook, main->scope, predicateItem(items->scope));
  actionMove(main->scope, scope);
  actionMove(main->rightdoor, right);
  actionMove(main->beforeSolve, planet);
  actionTake(main->bow, items->bow);
  actionMove(main->afterBreak, balcony);
  actionMove(right->desk, desk);
  actionMove(right->minigame, wall);
  // The scissors swap the hanging planet for one that can be taken, and the next line turns that
  // into planet1 for the device.
  actionFlip(right->planetBeforeFall, right->planet, predicateItem(items->sissors));
  actionTake(right->planet, items->planet1);
  actionTake(right->arrow, items->arrow);
  actionDiamond(GameMain::DIAMOND_14, right->diamond2);
  actionTake(desk->sissors, items->sissors);
  // With nullptr as the second sprite, nothing takes the dust's place; the desk picture beneath
  // already carries the chain's code.
  actionFlip(desk->dust, nullptr, predicateItem(items->ruber));
  actionDiamond(GameMain::DIAMOND_13, balcony->diamond1);
  actionTake(balcony->pincers, items->pincers);
  actionMove(balcony->minigameBush, garden);
  actionMove(balcony->end, end);
  actionTake(end->ruber, items->ruber);
  actionTake(end->bushPot, items->bushPot);
  actionMove(end->minigame, chainLock);
  actionExit(end->ledderDown);
  actionFlip(garden->placePot, nullptr, predicateItem(items->bushPot), actionToggle({garden->beforeBush}));
  // The dials stay blocked until the pot has been set and placePot is disabled.
  actionCombinationLock(garden->lockCollection, garden->lockCollection_sCollection, nullptr, "Combination3",
                        predicateDisabled(garden->placePot), false);
  actionFlip(chainLock->chain, nullptr, predicateItem(items->pincers));
  // Solving this lock toggles the ladder, which is the room's exit, and the way into the lock,
  // then leaves the scene. The chain has to be removed with the pincers before the dials turn.
  actionCombinationLock(chainLock->lockCollection, chainLock->lockCollection_sCollection,
                        actionMultiple({actionToggle({end->ledderDown, end->minigame}), actionPopScene()}),
                        "Combination2", predicateDisabled(chainLock->chain), false);
  // The rings show once both planets are in, whichever comes second.
  Action showRotators =
      actionToggle({planet->defaultPosition, planet->rotator1, planet->rotator2, planet->rotator3},
                   predicateMultiple({planet->putPlanet, planet->putPlanet2}, &Room14::predicateDisabled));
  actionRedirect(planet->lock2, planet->rotator2);
  actionRedirect(planet->lock3, planet->rotator3);
  actionRotationInteraction(
      planet->rotatorCollection, 6, nullptr,
      actionMultiple({actionToggle({main->afterSolve, main->beforeSolve, main->bow}), actionPopScene()}));
  // Both flips run the same showRotators. If planet1 goes in first, putPlanet2 is still enabled
  // and the predicate fails; placing planet2 then lets it pass. This needs each flip to disable
  // its own place before the follow-up runs.
  actionFlip(planet->putPlanet, planet->lock2, predicateItem(items->planet1), showRotators);
  actionFlip(planet->putPlanet2, planet->lock3, predicateItem(items->planet2), showRotators);
  // Takes no predicate, unlike the garden and chain locks, so it can be worked from the start. It
  // yields both the scope and planet2.
  actionCombinationLock(wall->lockCollection, wall->lockCollection_sCollection,
                        actionToggle({wall->scope, wall->planet2, wall->hole}), "Combination", nullptr,
                        false);
  actionTake(wall->scope, items->scope);
  actionTake(wall->planet2, items->planet2);
  // The joined item is the one that main->shoot asks for, so both parts must be found before the
  // shot.
  actionCombination(items->bow, items->arrow, items->bowAndArrow);

  // Comes last, so that the actions are wired before the first view opens.
  startRoom(main);
}

}  // namespace qg
