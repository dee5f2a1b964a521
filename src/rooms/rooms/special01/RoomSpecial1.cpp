/*
 * Wires the whole secret room in one constructor: it creates the scenes, binds their parts to
 * moves, item pickups, combinations and puzzles, and starts at the main scene. Progress is carried
 * by parts being shown or hidden, often in another scene: solving a puzzle toggles a part
 * elsewhere, and that part holds the next move or pickup. The lever lock is the one puzzle built
 * here from its own state class, through customActionRotationSequence.
 */
#include "rooms/special01/RoomSpecial1.h"

#include "rooms/special01/LeverRotationSequence.h"
#include "rooms/special01/RoomSpecial1Clues.h"

namespace qg {

RoomSpecial1::RoomSpecial1(IPackagePtr packageBacking, int seed)
    : RoomScript(std::move(packageBacking), seed) {
  // The names bind by position to the Scenes list in the header, so both orders must agree. The
  // names differ in places: cave is RoomSpecial1Final and lock is RoomSpecial1RotationLock.
  auto [items, main, doorLock, doorSwap, cave, gears, hub, kite, hint, lock, shield, sword, treasure,
        underwater, wall] = createScenes(Scenes{});

  // Item zooms and combinations.
  actionShowZoom(items->note, hint);
  actionCombination(items->thread, items->pin, items->needleAndThread);
  // The cog comes back as a spare once it has given its shape to the mold.
  actionCombination(items->cog, items->clay, items->mold, actionAddItem(items->cog));
  actionCombination(items->mold, items->bucket, items->moldBucket);
  // End of the cog chain: cog and clay make the mold, the mold goes into the bucket, lava fills
  // it, the hub's water gives newCog, and the chisel turns that into cogs. The spare cog has then
  // served its purpose and leaves the items.
  actionCombination(items->newCog, items->chisel, items->cogs, actionRemoveItem(items->cog));
  actionShowZoom(items->kiteFrame, kite);
  actionCombination(items->leather, items->knife, items->leatherCut);

  // The glider is mended once every seam is sewn: the zoom closes (giving the frame
  // back), and the frame and the needle make way for the mended glider.
  Action checkIfCorrect =
      actionMultiple({actionPopScene(), actionRemoveItem(items->kiteFrame), actionAddItem(items->kiteFixed),
                      actionRemoveItem(items->needleAndThread)},
                     predicateMultiple(kite->tiedCollection, &RoomSpecial1::predicateEnabled));
  // Every slot on: the sword's place shows and the buttons go.
  Action swordSolved =
      actionToggle({sword->placeSword, sword->reset, sword->buttonCollection},
                   predicateMultiple(sword->slotACollection, &RoomSpecial1::predicateEnabled));

  // Main.
  actionMove(main->wallSide, wall);
  actionTake(main->shovel, items->shovel);
  // Placing the stone brings up both the digging spot and the lava to scoop, so neither the burned
  // door nor the filled mold can be reached before it.
  actionFlip(main->lava, main->stonePlaced, predicateItem(items->stone),
             actionToggle({main->dig, main->lavaFiller}));
  actionFlip(main->dig, main->doorBurned, predicateItem(items->shovel));
  actionMove(main->doorOpen, hub);
  actionMove(main->doorBurned, doorLock);
  actionTake(main->lavaFiller, items->moldBucketLava, predicateItem(items->moldBucket));

  // DoorLock.
  actionCombinationLock(doorLock->lockCollection, doorLock->lockCollection_sCollection,
                        actionMultiple({actionToggle({main->doorBurned, main->doorOpen}), actionPopScene()}),
                        "Combination", nullptr, false);

  // DoorSwap.
  actionSwapInteraction(doorSwap->swap_sliceCollection, doorSwap->marker, nullptr,
                        actionToggle({doorSwap->keyHole}), 0);
  // The key hole is shown by solving the tile swap, and the key comes from the lever lock, so both
  // are needed. Success closes this view and swaps the treasure hall's door for the open one,
  // which leads to the cave.
  actionFlip(doorSwap->keyHole, nullptr, predicateItem(items->key),
             actionMultiple({actionPopScene(), actionToggle({treasure->openDoor, treasure->door})}));

  // Final.
  actionTake(cave->knife, items->knife);
  actionTake(cave->kiteFrame, items->kiteFrame);
  actionExit(cave->exit, predicateItem(items->kiteFixed));

  // GearsBridge.
  actionTake(gears->cog, items->cog);
  actionTake(gears->clay, items->clay);
  actionUse(gears->placeCogs,
            actionMultiple({actionPopScene(), actionToggle({hub->bridgeDown, hub->bridgeUp})}),
            predicateItem(items->cogs));

  // Hub.
  actionMove(hub->bridgeDown, treasure);
  actionMove(hub->bridgeUp, gears);
  // The sword can be taken only after the shield puzzle has swapped shieldUp for shieldDown.
  actionTake(hub->sword, items->sword, predicateEnabled(hub->shieldDown));
  actionTake(hub->bucket, items->bucket);
  actionMove(hub->rotationSequence, lock);
  actionMove(hub->shieldUp, shield, nullptr, true);
  actionMove(hub->waterDrained, underwater);
  actionTake(hub->water, items->newCog, predicateItem(items->moldBucketLava));

  // Kite.
  actionFlip(kite->frame, kite->leather, predicateItem(items->leatherCut), actionToggle(kite->tieCollection));
  // The two collections are paired by index, so they need the same order, and tiedCollection at
  // least as many entries. The needle is multi-use because it serves every seam; checkIfCorrect
  // runs after each one and removes the needle when the last is sewn.
  for (size_t i = 0; i < kite->tieCollection.size(); ++i)
    actionFlip(kite->tieCollection[i], kite->tiedCollection[i], predicateItemMultiUse(items->needleAndThread),
               checkIfCorrect);

  // RotationLock.
  actionTake(lock->chisel, items->chisel);
  actionFlip(lock->placeLever, lock->leverBig, predicateItem(items->lever));
  // Once placed, the lever flips back and forth between its two pictures, and the picture shown
  // decides which dial the buttons turn.
  actionFlip(lock->leverBig, lock->leverSmall);
  actionFlip(lock->leverSmall, lock->leverBig);
  // Dials and levers are matched by position: leverBig is switch 0 and turns rotatorBig,
  // leverSmall is switch 1 and turns rotatorSmall. Swapping one list alone would turn the wrong
  // dial, and swapping both would change how presses are counted.
  customActionRotationSequence(lock->buttonCollection, {lock->rotatorBig, lock->rotatorSmall},
                               {lock->leverBig, lock->leverSmall}, RoomSpecial1Clues::leverCode(), nullptr,
                               actionToggle({lock->key, lock->keySlot}));
  actionTake(lock->key, items->key);

  // Shield.
  actionRotationInteraction(
      shield->rotatorCollection, 4, nullptr,
      actionMultiple({actionPopScene(), actionToggle({hub->shieldUp, hub->shieldDown})}), 0, true);

  // SwordPuzzle: each button switches both pictures of each of its slots, in order.
  // (sword is copied by name: clang 14 cannot capture a structured binding.)
  auto switchSlots = [&, sword = sword](const std::vector<int>& slots) {
    // Slots are numbered from 1 and the collections from 0, hence k - 1. For slots 2 and 5 the
    // list is A[1], B[1], A[4], B[4]. The toggle comes before swordSolved, so the check sees the
    // slots as this press leaves them.
    Flippables pictures;
    for (int k : slots) {
      pictures.push_back(sword->slotACollection[size_t(k - 1)]);
      pictures.push_back(sword->slotBCollection[size_t(k - 1)]);
    }
    return actionMultiple({actionToggle(pictures), swordSolved});
  };
  // Button b takes row b of the clue table, the same table the altar's background is painted from,
  // so the picture and the behaviour stay in agreement. buttonCollection needs an entry for each
  // row.
  const auto buttonSlots = RoomSpecial1Clues::swordButtons();
  for (size_t b = 0; b < buttonSlots.size(); ++b)
    actionUse(sword->buttonCollection[b], switchSlots(buttonSlots[b]));
  // Sets the pictures outright instead of toggling them, so the result is the same from any state:
  // every B on, every A off.
  actionUse(sword->reset,
            actionMultiple({actionEnable(sword->slotBCollection), actionDisable(sword->slotACollection)}));
  // Placing the sword drains the hub's water, which opens the way to the leather and thread needed
  // for the glider.
  actionFlip(sword->placeSword, sword->sword, predicateItem(items->sword), actionToggle({hub->waterDrained}));

  // Treasure.
  actionTake(treasure->pin, items->pin);
  actionTake(treasure->note, items->note);
  actionMove(treasure->altar, sword);
  actionMove(treasure->door, doorSwap);
  actionMove(treasure->openDoor, cave);
  actionTake(treasure->lever, items->lever);

  // Underwater.
  actionTake(underwater->leather, items->leather);
  actionFlip(underwater->desk, underwater->trayOpen, nullptr, actionToggle({underwater->thread}));
  actionTake(underwater->thread, items->thread);

  // WallSide.
  actionFlip(wall->stone1, wall->stone2);
  actionFlip(wall->stone2, wall->stone3);
  actionTake(wall->stone3, items->stone);

  // Comes last, when all the bindings above are in place.
  startRoom(main);
}

void RoomSpecial1::customActionRotationSequence(const Sprites& buttons, const Sprites& rotatingElements,
                                                const Sprites& switchElements, std::vector<int> sequence,
                                                Predicate predicate, Action onComplete) {
  // One state object shared by all the buttons: each action and each predicate holds a copy of the
  // pointer, which keeps it alive after this method returns.
  auto puzzle =
      std::make_shared<LeverRotationSequence>(buttons, rotatingElements, switchElements, std::move(sequence));
  // Tests solved() first, so the caller's predicate is no longer evaluated once the lock is open.
  Predicate open = [puzzle, predicate] { return !puzzle->solved() && evaluatePredicate(predicate); };
  for (size_t i = 0; i < buttons.size(); ++i)
    actionUse(
        buttons[i],
        [puzzle, i, onComplete] {
          if (!puzzle->press(static_cast<int>(i))) return;
          // The levers are among these parts, so the shown switch can no longer be flipped by a
          // click. This happens before onComplete, which may itself show or hide parts.
          for (const auto& part : puzzle->parts()) mouseOff(part);
          if (onComplete) onComplete();
        },
        open);
}

}  // namespace qg
