/*
 * Wires the room's puzzles by linking sprites, items and scenes through actions, then starts it in
 * the main view. The plank opens the way to the back wall, which holds the hilt and the bread. The
 * hilt joins the hammer head from the front wall, and the hammer frees the bricks; the bread
 * brings the scroll. Bricks and key then open the window.
 */
#include "rooms/room08/Room8.h"

#include "game/GameMain.h"

namespace qg {

Room8::Room8(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The names bind by position, so they must follow the order of Scenes in Room8.h; swapping two
  // there would attach the wrong scene here.
  auto [items, main, backWall, chest, frontWall, leftWall, rightWall, scroll] = createScenes(Scenes{});

  // Wiring, in its order.
  actionCombination(items->hammerHead, items->hammerHilt, items->hammer);
  actionShowZoom(items->scroll, scroll);
  actionMove(main->left, leftWall);
  actionMove(main->right, rightWall);
  actionMove(main->frontWall, frontWall);
  actionMove(main->chest, chest);
  actionTake(backWall->hammerHilt, items->hammerHilt);
  actionTake(backWall->bread, items->bread);
  // A chain of hidden hotspots enforces the order: placing the bricks reveals unlockWindow, and
  // using the key there reveals window, the exit.
  actionFlip(backWall->placeBricks, backWall->bricksPlaced, predicateItem(items->bricks),
             actionToggle({backWall->unlockWindow}));
  actionFlip(backWall->unlockWindow, backWall->windowOpen, predicateItem(items->key),
             actionToggle({backWall->window}));
  actionExit(backWall->window);
  actionCombinationLock(chest->lockCollection, chest->lockCollection_sCollection,
                        actionToggle({chest->chestOpen, chest->key}));
  actionTake(chest->key, items->key);
  actionTake(frontWall->hammerHead, items->hammerHead);
  actionTake(leftWall->plank, items->plank);
  actionFlip(leftWall->putCrumbs, leftWall->pigeon, predicateItem(items->bread),
             actionToggle({leftWall->scroll}));
  actionTake(leftWall->scroll, items->scroll);
  actionDiamond(GameMain::DIAMOND_7, leftWall->diamond);
  actionFlip(rightWall->putPlank, rightWall->plank, predicateItem(items->plank),
             actionToggle({rightWall->right}));
  // This is the one move to the back wall, and right stays hidden until the plank is placed.
  actionMove(rightWall->right, backWall);
  // Three blows, the hammer kept between them; the third spends it.
  actionFlipMultiple(rightWall->bricksCollection, predicateItemMultiUse(items->hammer),
                     actionRemoveItem(items->hammer));
  // The rubble gives its bricks once: bricksTaken is the flag.
  actionUse(rightWall->bricks4, actionEnable({rightWall->bricksTaken}),
            predicateDisabled(rightWall->bricksTaken), actionAddItem(items->bricks));

  // Comes last, so the room starts with its actions already wired.
  startRoom(main);
}

}  // namespace qg
