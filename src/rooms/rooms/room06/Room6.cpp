/*
 * Builds room 6 by creating its scenes, wiring every interaction between them and starting in the
 * hall. The wiring forms one chain: the fork, tape and nuts make the loaded slingshot, which
 * brings down the crystal; the lock's glass frees the key; the ladders lead up to the door. Items
 * pass from one view to another through the items document.
 */
#include "rooms/room06/Room6.h"

#include "game/GameMain.h"

namespace qg {

Room6::Room6(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // Filled by position, so this order must stay that of SceneList in the header.
  std::tie(items, main, fireplace, painting, tableCenter, tableLeft, tableRight, upper) =
      createScenes(Scenes{});

  actionCombination(items->ribbon, items->fork, items->slingshot);
  actionCombination(items->slingshot, items->nuts, items->slingshotLoaded);

  // Wiring, in its order.
  actionMove(main->lefttable, tableLeft);
  actionMove(main->righttable, tableRight);
  actionMove(main->fireplace, fireplace);
  actionMove(main->painting, painting);
  actionMove(main->centertable, tableCenter);
  // The shot lands in two views: the hall shows the cut chandelier, while the crystal appears on
  // the centre table.
  actionFlip(main->chandelier, main->chandelierCut, predicateItem(items->slingshotLoaded),
             actionToggle({tableCenter->crystalDropped}));
  actionFlip(main->placeLadders, main->ladders, predicateItem(items->ladders));
  actionMove(main->ladders, upper);
  // The upper door opens on the hall's picture; the upper level's own open door, the
  // exit, follows it.
  actionFlip(upper->lockedDoor, main->doorUnlocked, predicateItem(items->key));
  actionExit(upper->doorUnlocked);
  actionDiamond(GameMain::DIAMOND_5, tableLeft->diamond1);
  actionDiamond(GameMain::DIAMOND_6, fireplace->diamond2);
  actionTake(fireplace->corkscrew, items->corkscrew, predicateItem(items->tweezers));
  actionFlip(painting->knife, painting->rubbertapeCut, predicateItem(items->knife),
             actionToggle({painting->rubberTape}));
  actionTake(painting->rubberTape, items->ribbon);
  actionTake(painting->laddersStart, items->ladders);
  actionTake(tableCenter->tweezers, items->tweezers);
  actionTake(tableCenter->key, items->key);
  // The crystal gives way to the key, so the key cannot be taken before the glass has been used
  // here.
  actionFlip(tableCenter->crystalDropped, tableCenter->key, predicateItem(items->glass),
             actionToggle({tableCenter->potionPoured}));
  actionTake(tableLeft->fork, items->fork);
  actionTake(tableLeft->knife, items->knife);
  actionTake(tableRight->nuts, items->nuts);
  // Opening the potion also uncovers the dials, so the clue on its label and the lock appear
  // together.
  actionFlip(tableRight->corkscrew, tableRight->potionOpen, predicateItem(items->corkscrew),
             actionToggle(tableRight->lockCollection));
  // A toggle turns the present state round: the three locks go away here only because the
  // corkscrew's toggle showed them before.
  actionCombinationLock(tableRight->lockCollection, tableRight->lockCollection_sCollection,
                        actionToggle({tableRight->specialGlass, tableRight->specialGlassBackground,
                                      tableRight->lock1, tableRight->lock2, tableRight->lock3}));
  actionTake(tableRight->specialGlass, items->glass);

  startRoom(main);
}

}  // namespace qg
