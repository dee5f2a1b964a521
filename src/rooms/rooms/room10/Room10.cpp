/*
 * Builds the ten scenes, binds every puzzle and passage to their sprites, and then starts the room
 * at the main view. Most bindings name the sprite to act on, the item needed and a follow-up that
 * toggles the next target, so the puzzles form chains across scenes.
 */
#include "rooms/room10/Room10.h"

#include <algorithm>

#include "game/GameMain.h"
#include "rooms/room10/Room10Clues.h"
#include "util/Utility.h"

namespace qg {

Room10::Room10(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The order must match the SceneList in the header, since std::tie assigns by position.
  std::tie(items, main, book, bottle, cards, matchsticks, mousetrap, table, corner, exit) =
      createScenes(Scenes{});

  // A page marker opens its page and closes whichever other page lies open.
  auto customActionFlipBook = [this](const SpritePtr& toOpen) {
    Sprites others;
    for (const auto& page : book->pageCollection)
      if (page != toOpen) others.push_back(page);
    return actionMultiple({actionEnable(toOpen), actionDisable(others)});
  };

  // Wiring, in its order.
  actionMove(main->mousetrap, mousetrap);
  actionMove(main->corner, corner);
  actionTake(corner->needle, items->needle);
  actionTake(corner->threads, items->thread);
  actionUse(book->pageMarker1, customActionFlipBook(book->page1));
  actionUse(book->pageMarker2, customActionFlipBook(book->page2));
  actionUse(book->pageMarker3, customActionFlipBook(book->page3));
  actionUse(book->pageMarker4, customActionFlipBook(book->page4));
  actionDiamond(GameMain::DIAMOND_9, book->diamond);
  // The bottle is a chain: the burned match opens the needle's place, the needle brings up the
  // buttons, and the right presses turn the bottle.
  actionFlip(bottle->seal, bottle->sealBurned, predicateItem(items->matchstickBurned),
             actionToggle(bottle->placeNeedle));
  actionFlip(bottle->placeNeedle, bottle->needleInserted, predicateItem(items->needle),
             actionToggle(bottle->buttonCollection));
  actionFlip(bottle->bottleTurned, nullptr, nullptr, actionToggle(main->bottleDown));
  customActionNeedleSequence(
      bottle->buttonCollection, bottle->needleCollection, bottle->needleInserted,
      {Room10Clues::NEEDLE_SEQUENCE.begin(), Room10Clues::NEEDLE_SEQUENCE.end()},
      actionToggle({bottle->bottleTurned, bottle->solved, table->bottleUp, bottle->buttonCollection}));
  actionMemory(cards->tileXCollection, cards->tileXCollection_cCollection, cards->tileYCollection,
               cards->tileYCollection_cCollection, actionToggle(cards->cardsSolved), "Memory", nullptr, true);
  actionRotationInteraction(matchsticks->puzzle_sliceCollection, 4, nullptr,
                            actionToggle({matchsticks->takeMatches, matchsticks->matches,
                                          table->matchesClosed, matchsticks->lightMatchstick}),
                            0, true);
  // The plain match is spent on getting the burned one, which the bottle's seal asks for.
  actionTake(matchsticks->lightMatchstick, items->matchstickBurned, predicateItem(items->matchstick));
  actionTake(matchsticks->takeMatches, items->matchstick, nullptr, actionToggle(matchsticks->matchesTaken));
  actionFlip(mousetrap->threads, mousetrap->threadsPlaced, predicateItem(items->thread),
             actionToggle(mousetrap->launch));
  // The twig toggles threadsPlaced a second time, undoing what placing the thread did.
  actionFlip(mousetrap->launch, mousetrap->threadsSolved, predicateItem(items->twig),
             actionToggle(mousetrap->threadsPlaced));
  actionMove(mousetrap->threadsSolved, table);
  actionMove(mousetrap->bottleDown, exit, nullptr, false, nullptr, nullptr, true);
  actionTake(mousetrap->twig, items->twig);
  actionExit(exit->exit);
  actionMove(table->potion, bottle);
  actionMove(table->cards, cards);
  actionMove(table->matchsticks, matchsticks);
  actionMove(table->book, book);

  startRoom(main);
}

// Needs at least as many needles as buttons, since they are paired by index.
void Room10::customActionNeedleSequence(const Sprites& buttons, const Sprites& needles,
                                        const SpritePtr& originalNeedle, std::vector<int> solution,
                                        Action onComplete) {
  // The press history lives as long as the room's bindings.
  auto indexArray = std::make_shared<std::vector<int>>();

  // One button's press: its needle alone is shown, and the press joins the history.
  auto customActionSelectNeedle = [&, indexArray](const SpritePtr& toOpen) -> Action {
    // The needle's position is the number that the solution is compared with.
    const int k = static_cast<int>(std::find(needles.begin(), needles.end(), toOpen) - needles.begin());
    Sprites others;
    for (const auto& needle : needles)
      if (needle != toOpen) others.push_back(needle);
    Action show =
        actionMultiple({actionDisable(originalNeedle), actionDisable(others), actionEnable(toOpen)});
    // Captured by copy, because the press runs after this method has returned and its references
    // have ended.
    return [show, k, indexArray, solution, onComplete] {
      show();
      indexArray->push_back(k);
      // Only the newest presses are kept, so wrong ones before the right run do no harm: for a
      // solution of three, the history 4, 1, 2, 0 becomes 1, 2, 0.
      if (indexArray->size() > solution.size())
        indexArray->erase(indexArray->begin(), indexArray->end() - static_cast<long>(solution.size()));
      if (*indexArray == solution) Utility::execute(onComplete);
    };
  };

  for (size_t i = 0; i < buttons.size(); ++i) actionUse(buttons[i], customActionSelectNeedle(needles[i]));
}

}  // namespace qg
