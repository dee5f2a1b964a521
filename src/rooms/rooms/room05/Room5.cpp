/*
 * Wires room 5: the constructor creates its documents, binds pictures, items and puzzles to
 * actions, and then starts in the hall. Actions in one scene also change others: breaking the
 * base's cover alters the statue, and solving the buttons alters the tomb.
 */
#include "rooms/room05/Room5.h"

#include "game/GameMain.h"
#include "rooms/room05/Room5Clues.h"

namespace qg {

Room5::Room5(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // Assigned by position, so this order must match SceneList in the header.
  std::tie(items, main, door, paper, statue, statueBase, tomb, tombOpen) = createScenes(Scenes{});

  Action openBox = actionToggle({statueBase->boxDoorOpen, statueBase->keyPart1});
  // Runs once per solved shield group. The count rises before the test, so the third call toggles
  // the box door and key half, both hidden at first; a further call would not toggle them back.
  customAction3Solved = [this, openBox] {
    if (++counter == 3) openBox();
  };
  Predicate coverBroken = predicateDisabled(statueBase->coverClosed);

  // Wiring, in its order.
  actionCombination(items->keyPart1, items->keyPart2, items->circle);
  actionCombination(items->handle, items->pick, items->screwdriver);
  actionShowZoom(items->paper, paper);
  actionMove(main->door, door);
  actionMove(main->statue, statue);
  actionMove(main->tomb, tomb);
  actionFlip(door->closedDoor, door->openDoor, predicateItem(items->key));
  actionExit(door->openDoor);
  actionTake(door->paper, items->paper);
  actionTake(door->candle, items->candle);
  actionDiamond(GameMain::DIAMOND_4, door->diamond);
  actionFlip(paper->keyMap, paper->keyMapLit, predicateItem(items->candle));
  actionTake(statue->pick, items->pick);
  actionFlip(statue->skeleton, statue->keyPart2);
  actionTake(statue->keyPart2, items->keyPart2);
  actionMove(statue->base, statueBase);
  // No picture replaces breakCover. One toggle serves both covers because they start in opposite
  // states: coverClosed shown, coverOpen hidden. Hiding coverClosed also meets the condition of
  // the shield puzzles.
  actionFlip(statueBase->breakCover, nullptr, predicateItem(items->screwdriver),
             actionToggle({statueBase->coverClosed, statue->coverOpen}));
  actionTake(statueBase->keyPart1, items->keyPart1);
  actionSwapInteraction(statueBase->greenShieldCollection, statueBase->marker, coverBroken,
                        customAction3Solved, 100);
  actionSwapInteraction(statueBase->redShieldCollection, statueBase->marker, coverBroken, customAction3Solved,
                        200);
  actionSwapInteraction(statueBase->blueShieldCollection, statueBase->marker, coverBroken,
                        customAction3Solved, 300);
  actionMove(tomb->bottom, tombOpen);
  actionTake(tomb->key, items->key);
  actionTake(tomb->handle, items->handle);
  actionFlip(tombOpen->placeCircle, tombOpen->circle, predicateItem(items->circle),
             actionToggle(tombOpen->buttonCollection));
  // BUTTON_ORDER 4, 2, 1, 3 arrives here as indices 3, 1, 0, 2. Solving it changes the tomb, then
  // pops this scene so the player is back there.
  actionRotationSequence(
      tombOpen->buttonCollection, tombOpen->circle, Room5Clues::buttonIndices(), nullptr,
      actionMultiple({actionToggle({tomb->bottom, tomb->tombTopOpen, tomb->key}), actionPopScene()}));

  startRoom(main);
}

}  // namespace qg
