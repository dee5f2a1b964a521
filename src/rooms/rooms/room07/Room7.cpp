/*
 * Builds room 7 by creating its scenes, wiring them and starting in the main view. Two lines of
 * play meet: the three bars add up to the ladder that leads to the crane, and the dynamite makes
 * the slice puzzle count. The lantern then brings out the crane's handles, and their sequence
 * opens the exit. The scenes are locals here, since only the wiring needs their names.
 */
#include "rooms/room07/Room7.h"

#include "rooms/room07/Room7Clues.h"

namespace qg {

Room7::Room7(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // Bound by position, with types deduced, so the names must follow the order of Scenes.
  auto [items, main, box, hint, ladders, lantern, puzzleZoom, crane] = createScenes(Scenes{});

  // Each bar hands out the next ladder piece, whichever bar it is: the first gives
  // piece 1, the second turns it into piece 2, the third into piece 3. (items is copied
  // by name: clang 14 cannot capture a structured binding.)
  auto specialTakeLadderPiece = [this, items = items](const SpritePtr& bar) {
    // The row without a predicate is the fallback and has to stay last. With piece 1 in hand, the
    // first row swaps it for piece 2, so only one piece is held at a time.
    Action nextPiece = actionGateMapping({
        {predicateInInventory(items->ladderPiece1),
         actionMultiple({actionRemoveItem(items->ladderPiece1), actionAddItem(items->ladderPiece2)})},
        {predicateInInventory(items->ladderPiece2),
         actionMultiple({actionRemoveItem(items->ladderPiece2), actionAddItem(items->ladderPiece3)})},
        {nullptr, actionAddItem(items->ladderPiece1)},
    });
    // The bar is disabled so that it pays out once; otherwise one bar could be clicked through to
    // piece 3.
    actionUse(bar, actionMultiple({actionDisable({bar}), nextPiece}));
  };

  // Wiring, in its order.
  actionShowZoom(items->scroll, hint);
  actionMove(main->laddersArea, ladders);
  actionMove(main->puzzleZoom, puzzleZoom);
  actionMove(main->box, box);
  actionMove(main->torch, lantern);
  actionFlip(main->PlaceBomb, main->bombPlaced, predicateItem(items->dynamite));
  specialTakeLadderPiece(main->ladderBar3);
  actionExit(main->exit);
  actionTake(box->scroll, items->scroll);
  specialTakeLadderPiece(box->ladderBar2);
  actionFlip(box->box, box->boxOpened, predicateItem(items->crowbar), actionToggle({box->dynamite}));
  actionTake(box->dynamite, items->dynamite, nullptr, actionToggle({box->dynamiteTaken}));
  actionTake(ladders->crowbar, items->crowbar);
  actionMove(ladders->ladders, crane);
  actionFlip(ladders->laddersPlace, ladders->ladders, predicateItem(items->ladderPiece3));
  actionTake(lantern->lantern, items->lantern);
  specialTakeLadderPiece(lantern->ladderBar1);
  // The solved puzzle takes effect only with the bomb in place. One pop is enough, as this view
  // opens straight from main.
  actionSwapInteraction(
      puzzleZoom->swapPuzzle_sliceCollection, puzzleZoom->marker, predicateEnabled(main->bombPlaced),
      actionMultiple({actionPopScene(), actionToggle({main->stones, main->ladderBar3, main->puzzleZoom})}),
      0);
  actionFlip(crane->placeLantern, crane->lanternPlaced, predicateItem(items->lantern),
             actionToggle(crane->handleCollection));
  // Two pops, because the crane is reached from main by way of the ladders view; the changes to
  // main are then seen at once.
  actionSequenceLock(crane->handleCollection,
                     {Room7Clues::HANDLE_SEQUENCE.begin(), Room7Clues::HANDLE_SEQUENCE.end()},
                     actionMultiple({actionPopScene(), actionPopScene(),
                                     actionToggle({main->hole, main->stones, main->exit})}),
                     nullptr, crane->handleDownCollection, 0.8);

  startRoom(main);
}

}  // namespace qg
