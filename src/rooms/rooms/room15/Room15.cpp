/*
 * Builds room 15 by creating its scenes and wiring their sprites and items together with actions.
 * The wiring forms a chain: the pool puzzle gives the green gem, which opens the right area with
 * the red gem, and that one opens the left area with the bell. Ringing the bell gives the chest's
 * code device, and the chest's blue gem opens the way to the crystal. The torch from there frees
 * the missing piece of the final puzzle, and solving that uncovers the exit.
 */
#include "rooms/room15/Room15.h"

#include "escapes/StateBoolean.h"
#include "game/GameMain.h"
#include "rooms/room15/Room15Clues.h"

namespace qg {

Room15::Room15(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // These names bind by position to the types in Scenes, so a change of order there must be made
  // here too.
  auto [items, main, chest, crystal, finalPuzzle, finalPuzzleHint, leftArea, pool, poolPuzzle, rightArea,
        worldListZoom] = createScenes(Scenes{});

  // Wiring, in its order.
  actionCombination(items->hook, items->staff, items->hookStaff);
  actionShowZoom(items->finalPuzzleHint, finalPuzzleHint);
  actionShowZoom(items->worldList, worldListZoom);
  actionMove(main->chest, chest);
  actionMove(main->pool, pool);
  actionFlip(main->placeRightDiamond, main->rightDiamond, predicateItem(items->greenKey));
  actionFlip(main->placeFrontDiamond, main->frontDiamond, predicateItem(items->blueKey));
  actionFlip(main->placeLeftDiamond, main->leftDiamond, predicateItem(items->redKey));
  actionMove(main->rightDiamond, rightArea);
  actionMove(main->leftDiamond, leftArea);
  actionMove(main->frontDiamond, crystal);
  actionTake(chest->hook, items->hook);
  actionFlip(chest->slot, chest->inserted, predicateItem(items->lock), actionToggle(chest->lockCollection));
  // The contents are separate sprites, not children of openChest, so closing the chest has to hide
  // them as well.
  actionFlip(chest->openChest, nullptr, nullptr,
             actionDisable({chest->dog, chest->egg, chest->diamond, chest->blueKey}));

  // What the chest's codes bring out; the blue gem and the diamond only until taken.
  auto diamondTaken = createStateBoolean(false);
  // The guard covers diamond and open chest together, so once the diamond is taken its code brings
  // out neither.
  Action showDiamond = actionEnable({chest->diamond, chest->openChest}, predicateDisabled(diamondTaken));
  auto blueKeyTaken = createStateBoolean(false);
  Action showBlueKey = actionEnable({chest->blueKey, chest->openChest}, predicateDisabled(blueKeyTaken));
  Action showEgg = actionEnable({chest->egg, chest->openChest});
  Action showDog = actionEnable({chest->dog, chest->openChest});
  // The prize actions follow the order of chestCodes(): {2, 7, 5} is the third code, so it goes
  // with showBlueKey. The two lists below run parallel to them, and only their third place shows
  // and hides correctShine.
  actionMultiCombinationLock(chest->lockCollection, chest->lockCollection_cCollection, chest->confirm,
                             Room15Clues::chestCodes(), {showDog, showEgg, showBlueKey, showDiamond},
                             {nullptr, nullptr, actionEnable({chest->correctShine}), nullptr},
                             {nullptr, nullptr, actionDisable({chest->correctShine}), nullptr});
  actionDiamond(GameMain::DIAMOND_15, chest->diamond, nullptr, actionEnable({diamondTaken}));
  actionTake(chest->blueKey, items->blueKey, nullptr, actionEnable({blueKeyTaken}));
  actionTake(crystal->torch, items->torch, nullptr, actionToggle({crystal->fireGroup, crystal->fire}));
  actionMove(crystal->panel, finalPuzzle);
  actionExit(crystal->solved);
  actionTake(crystal->paper, items->finalPuzzleHint);
  actionFlip(finalPuzzle->missingPiece, nullptr, predicateItem(items->missingPiece));
  // Swapping waits until the missing piece has taken the cover away. Solving returns to the
  // crystal, where the panel gives way to the portal.
  actionSwapInteraction(finalPuzzle->puzzle_sliceCollection, finalPuzzle->marker,
                        predicateDisabled(finalPuzzle->missingPiece),
                        actionMultiple({actionPopScene(), actionToggle({crystal->panel, crystal->solved})}));
  actionTake(leftArea->ringer, items->ringer);
  actionFlip(leftArea->toMelt, leftArea->melted, predicateItem(items->torch),
             actionToggle({leftArea->missingPiece}));
  actionTake(leftArea->missingPiece, items->missingPiece);
  actionTake(pool->staff, items->staff);
  actionFlip(pool->cork, pool->poolEmpty, predicateItem(items->hookStaff));
  actionMove(pool->poolEmpty, poolPuzzle);
  actionRotationInteraction(poolPuzzle->rotationPuzzle_sliceCollection, 4, nullptr,
                            actionToggle({poolPuzzle->blocker}), 0, false);
  // The piece can turn only after the solved tiles have switched the blocker off, and the green
  // gem can be taken only after the piece has turned.
  actionFlip(poolPuzzle->rotatorPiece, poolPuzzle->rotatorPieceGood, predicateDisabled(poolPuzzle->blocker));
  actionTake(poolPuzzle->greenKey, items->greenKey, predicateEnabled(poolPuzzle->rotatorPieceGood));
  auto bellRung = createStateBoolean(false);
  actionFlip(rightArea->placeRinger, rightArea->ringer, predicateItem(items->ringer));
  // The action toggles, so a second ring would hide the paper and the device again. Toggling
  // bellRung along with them closes the guard after the first ring.
  actionUse(rightArea->ringer, actionToggle({rightArea->paper, rightArea->lock, bellRung}),
            predicateDisabled(bellRung));
  actionTake(rightArea->redKey, items->redKey);
  actionTake(rightArea->paper, items->worldList);
  actionTake(rightArea->lock, items->lock);

  startRoom(main);
}

}  // namespace qg
