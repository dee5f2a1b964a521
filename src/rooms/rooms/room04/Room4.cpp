/*
 * Wires room 4's scenes together: what each click takes, swaps or opens, and which item or state
 * it needs first. Progress lives in which sprites are enabled and which items are held, and the
 * predicates read it from there. The glow stone frees the book, the book yields the knife, and the
 * knife bares the lock that the mantle's key opens.
 */
#include "rooms/room04/Room4.h"

#include "game/GameMain.h"

namespace qg {

Room4::Room4(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  std::tie(items, main, book, bookcase, bookcaseBack, chair, fireplace, mantle, musket) =
      createScenes(Scenes{});

  // Runs after each buckle, in whichever order they go, but passes only when all three are
  // disabled. The toggle then hides the closed book and shows the open one with the knife.
  Action actionAllBucklesRemoved =
      actionToggle({book->openBook, book->closedBook, book->knife},
                   predicateMultiple(book->buckleCollection, &Room4::predicateDisabled));
  // The pop gives the lent musket back first, so removing it then takes it for good.
  Action actionBothPartsTaken =
      actionMultiple({actionPopScene(), actionRemoveItem(items->musket)},
                     predicateMultiple({musket->barrel, musket->trigger}, &Room4::predicateDisabled));

  // Wiring, in its order.
  actionCombination(items->barrel, items->rope, items->barrelRope);
  actionCombination(items->gun, items->trigger, items->gunFixed);
  actionShowZoom(items->musket, musket);
  actionShowZoom(items->book, book);
  actionMove(main->fireplace, fireplace);
  actionMove(main->bookcase, bookcase);
  actionMove(main->chair, chair);
  actionMove(main->mantle, mantle);
  actionRemove(book->buckle1, actionAllBucklesRemoved);
  actionRemove(book->buckle2, actionAllBucklesRemoved);
  actionRemove(book->buckle3, actionAllBucklesRemoved);
  actionTake(book->knife, items->knife, nullptr,
             actionMultiple({actionPopScene(), actionRemoveItem(items->book)}));
  // Filling the slot enables glowStone, which the book below waits for; taking the book in turn
  // shows the hidden button.
  actionFlip(bookcase->glowStoneSlot, bookcase->glowStone, predicateItem(items->glowStone));
  actionMove(bookcase->button, bookcaseBack);
  actionTake(bookcase->book, items->book, predicateEnabled(bookcase->glowStone),
             actionToggle({bookcase->button}));
  actionFlip(bookcaseBack->cap, nullptr, predicateItem(items->gunFixed));
  // The cap first: the rope on its barrel is spent only once the cap is gone.
  actionTake(bookcaseBack->windingKey, items->windingKey,
             predicateAnd({predicateDisabled(bookcaseBack->cap), predicateItem(items->barrelRope)}));
  actionTake(chair->glowStone, items->glowStone);
  actionTake(chair->gun, items->gun);
  actionTake(chair->rope, items->rope);
  actionFlip(fireplace->brick, fireplace->lock, predicateItem(items->knife));
  actionFlip(fireplace->lock, fireplace->stairs, predicateItem(items->key));
  actionExit(fireplace->stairs);
  actionDiamond(GameMain::DIAMOND_3, mantle->diamond);
  actionTake(mantle->musket, items->musket);
  actionTake(mantle->key, items->key);
  // Four clicks open the box: the first needs the winding key, the next three turn it.
  actionFlip(mantle->placeKey, mantle->inserted1, predicateItem(items->windingKey));
  actionFlip(mantle->inserted1, mantle->inserted2);
  actionFlip(mantle->inserted2, mantle->inserted3);
  actionFlip(mantle->inserted3, mantle->boxOpen, nullptr, actionToggle({mantle->key, mantle->diamond}));
  // Either part may go first; the other is then still enabled, so the close-up stays until the
  // second is taken.
  actionTake(musket->barrel, items->barrel, nullptr, actionBothPartsTaken);
  actionTake(musket->trigger, items->trigger, nullptr, actionBothPartsTaken);

  startRoom(main);
}

}  // namespace qg
