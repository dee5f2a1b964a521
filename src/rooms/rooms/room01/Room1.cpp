/*
 * Scripts the tutorial as one chain, set up in the constructor. It makes the scenes, flags and
 * hint markers, then the spoken lines with their follow-ups, and last ties moves, takes and flips
 * to them. Many markers are hint and gate at once: a follow-up toggles one, and predicateEnabled
 * on it lets the next click through. The path runs well, horse, chest, window, chest, horse.
 * Toggles flip a state instead of setting it, so a step that ran twice would undo itself, which is
 * why visits that toggle go through actionOnce.
 */
#include "rooms/room01/Room1.h"

#include "escapes/HintMarker.h"
#include "escapes/StateBoolean.h"
#include "game/GameMain.h"

namespace qg {

// The flag is shared through a pointer, so copies of the returned action are spent together. A
// call whose predicate fails leaves it unspent. It is set before the action runs, so a nested call
// does nothing.
Action Room1::actionOnce(Action action, Predicate predicate) {
  auto spent = std::make_shared<bool>(false);
  Action run = actionMultiple({std::move(action)});
  return [spent, run, predicate] {
    if (*spent || !evaluatePredicate(predicate)) return;
    *spent = true;
    run();
  };
}

HintMarkerPtr Room1::marker(const rt::DisplayObjectPtr& target) {
  return HintMarker::create(target);
}

Room1::Room1(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The order in the tie has to match the order of Scenes; the pointer types differ, so a swap
  // does not compile.
  std::tie(items, main, chest, horse, house, well) = createScenes(Scenes{});

  // Story gates, each flipped by one line's follow-up: canVisitChest by waterDone, canFindCode by
  // chestLocked, codeFound by combinationFound and isExit by takeSaddle.
  auto codeFound = createStateBoolean(false);
  auto canFindCode = createStateBoolean(false);
  auto canVisitChest = createStateBoolean(false);
  auto isExit = createStateBoolean(false);

  auto markerMainWell = marker(main->well);
  auto markerWellBucket = marker(well->bucket);
  auto markerWellRope = marker(well->rope);
  auto markerMainHorse = marker(main->horse);
  auto markerMainChest = marker(main->chest);
  auto markerItemRope = marker(items->rope);
  auto markerItemBucket = marker(items->bucket);
  auto markerChestDiamond = marker(chest->diamond);
  auto markerChestSaddle = marker(chest->saddle);
  auto markerHorseSaddle = marker(horse->saddle);
  auto markerMainWindow = marker(main->window);
  auto markerHorseDown = marker(horse->horseDown);
  auto markerItemSaddle = marker(items->saddle);
  auto markerItemBucketRope = marker(items->bucketRope);
  auto markerWellWell = marker(well->well);
  auto markerItemBucketFilled = marker(items->bucketFilled);
  auto markerHorsePutWater = marker(horse->putWater);
  auto markerHouseClosedWindow = marker(house->closedWindow);

  // The companion's lines, from the last to the first: each one's follow-up names the next.
  auto line = [this](const char* key, Action followUp = nullptr) {
    return actionActorDeliverLines(key, false, std::move(followUp));
  };
  Action backOn = actionBackButtonState(true), backOff = actionBackButtonState(false);
  Action outroB = line("quelm2OutroB", actionToggle({markerHorseSaddle}));
  Action outroA = actionActorDeliverLines("quelm2OutroA", true, outroB);
  Action putSaddle =
      line("quelm2PutSaddle", actionMultiple({actionToggle({markerItemSaddle, markerHorseDown}), backOff}));
  Action takeSaddle = line("quelm2TakeSaddle",
                           actionToggle({markerChestSaddle, markerChestDiamond, markerMainHorse, isExit}));
  Action chestDiamond = line("quelm2ChestDiamond", actionToggle({markerChestDiamond}));
  Action enterCombination = line("quelm2EnterCombination");
  Action combinationFound =
      line("quelm2CombinationFound",
           actionMultiple({actionToggle({codeFound, markerHouseClosedWindow, markerMainChest}), backOn}));
  Action chestLocked =
      line("quelm2ChestLocked",
           actionMultiple({actionToggle({canFindCode, markerMainWindow, markerHouseClosedWindow}), backOn}));
  Action chestLine = line("quelm2Chest");
  Action waterDone =
      line("quelm2WaterDone", actionMultiple({actionToggle({canVisitChest, markerMainHorse, markerMainChest,
                                                            markerItemBucketFilled, markerHorsePutWater}),
                                              backOn}));
  Action giveWater = line("quelm2GiveWater");
  Action horseLine =
      line("quelm2Horse", actionMultiple({actionToggle({markerMainHorse, markerMainWell,
                                                        markerItemBucketFilled, markerHorsePutWater}),
                                          backOn}));
  // Leads straight into horseLine, whose follow-up is the first in the story to switch the back
  // button on.
  Action useDone = line("quelm2UseDone", actionMultiple({actionToggle({markerWellWell}), horseLine}));
  Action use = line("quelm2Use", actionToggle({markerItemBucketRope, markerWellWell}));
  Action combine = line("quelm2Combine");
  Action pickup = line("quelm2Pickup", actionToggle({markerWellBucket, markerWellRope}));
  Action water = line("quelm2Water", actionToggle({markerMainWell}));
  Action intro = actionActorDeliverLines("quelm2Intro", true, water);

  Predicate predicateBothItemsTaken =
      predicateMultiple({well->rope, well->bucket}, &Room1::predicateDisabled);
  // Runs after either take. After the first, the other object is still enabled and the predicate
  // fails; after the second both are disabled, and the companion goes on to combining.
  Action actionBothItemsTaken =
      actionMultiple({combine, actionToggle({markerItemRope, markerItemBucket})}, predicateBothItemsTaken);

  // Wiring, in its order.
  actionCombination(items->bucket, items->rope, items->bucketRope, use);
  // Two lines share this move. giveWater plays on the first visit, while putSaddle stays unspent
  // until takeSaddle has flipped isExit. Between the two, waterDone switches markerMainHorse off,
  // which closes this move until the diamond is taken.
  actionMove(main->horse, horse, predicateEnabled(markerMainHorse), false,
             actionMultiple({actionOnce(giveWater), actionOnce(putSaddle, predicateEnabled(isExit))}),
             actionOnce(chestLine));
  actionMove(main->window, house, predicateEnabled(canFindCode), false,
             actionOnce(actionToggle({markerMainWindow})));
  // On the first visit codeFound is still false, so chestLocked plays and enterCombination stays
  // unspent. The window then gives the code, and the next visit plays enterCombination.
  actionMove(main->chest, chest, predicateEnabled(canVisitChest), false,
             actionMultiple({actionOnce(actionMultiple({chestLocked, actionToggle({markerMainChest})})),
                             actionOnce(enterCombination, predicateEnabled(codeFound))}));
  actionMove(main->well, well, predicateEnabled(markerMainWell), false, actionOnce(pickup));
  // One toggle swaps the whole scene: the four dials start shown and go, while chestOpen, the
  // diamond and the saddle start hidden and appear. The codeFound predicate ties the lock to
  // opening the window first.
  actionCombinationLock(
      chest->lockCollection, chest->lockCollection_sCollection,
      actionMultiple({actionToggle({chest->chestOpen, chest->diamond, chest->saddle, markerMainChest,
                                    chest->lock1, chest->lock2, chest->lock3, chest->lock4}),
                      chestDiamond, backOff}),
      "Combination", predicateEnabled(codeFound), false);
  actionTake(chest->saddle, items->saddle, predicateEnabled(markerChestSaddle),
             actionMultiple({actionToggle({markerChestSaddle}), backOn}));
  // The diamond has to be taken before the saddle: takeSaddle switches on markerChestSaddle, which
  // the saddle's take requires.
  actionDiamond(GameMain::DIAMOND_1, chest->diamond, predicateEnabled(markerChestDiamond), takeSaddle);
  actionFlip(horse->putWater, horse->horseDown, predicateItem(items->bucketFilled), waterDone);
  actionFlip(horse->horseDown, horse->saddle, predicateItem(items->saddle),
             actionMultiple({actionToggle({markerHorseDown}), outroA}));
  actionExit(horse->saddle, predicateEnabled(markerHorseSaddle));
  actionFlip(house->closedWindow, house->windowOpen, nullptr, combinationFound);
  actionTake(well->well, items->bucketFilled, predicateItem(items->bucketRope), useDone);
  actionTake(well->rope, items->rope, predicateEnabled(markerWellRope),
             actionMultiple({actionToggle({markerWellRope}), actionBothItemsTaken}));
  actionTake(well->bucket, items->bucket, predicateEnabled(markerWellBucket),
             actionMultiple({actionToggle({markerWellBucket}), actionBothItemsTaken}));

  startRoom(main);
  intro();
  // The trailing call runs the action at once, so the player first enters the well with the back
  // button off.
  actionBackButtonState(false)();
}

}  // namespace qg
