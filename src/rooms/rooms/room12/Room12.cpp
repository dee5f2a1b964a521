/*
 * Builds the room's scenes and ties their sprites to actions, so that play runs through the
 * callbacks set up once in the constructor. Most steps are linked by what an earlier one leaves
 * behind: an item its predicate asks for, or a sprite its toggle brings up. Drag puzzles are kept
 * in a member list, so that a recorded setting can later be offered back to them.
 */
#include "rooms/room12/Room12.h"

#include "game/GameMain.h"
#include "rooms/room12/Room12Clues.h"

namespace qg {

Room12::Room12(IPackagePtr packageBacking, int seed) : RoomScript(std::move(packageBacking), seed) {
  // The names bind by position to the scene list in Room12::Scenes, so the two orders and counts
  // have to stay the same.
  auto [items, main, angel, bookshelf, candles, chest, piano, water, window] = createScenes(Scenes{});

  // Wiring, in its order.
  actionCombination(items->match, items->matchbox, items->lightedMatch);
  actionMove(main->candles, candles);
  actionMove(main->piano, piano);
  actionMove(main->chest, chest);
  actionMove(main->water, water);
  actionMove(main->bookshelf, bookshelf);
  actionMove(main->window, window);
  actionMove(main->angel, angel);
  actionFlip(angel->putFeather, angel->featherTaken, predicateItem(items->feather),
             actionToggle({angel->sheet}));
  actionTake(angel->sheet, items->sheet);
  actionDiamond(GameMain::DIAMOND_11, angel->diamond2);
  actionTake(bookshelf->feather, items->dirtyfeather);
  actionDiamond(GameMain::DIAMOND_10, bookshelf->diamond1);
  actionTake(candles->bowl, items->bowl);
  // One lit match serves all the candles through the multi-use predicate, so taking it from the
  // player is left to the solved action.
  actionCombinationLock(
      candles->lockCollection, candles->lockCollection_sCollection,
      actionMultiple({actionToggle({candles->exit}), actionRemoveItem(items->lightedMatch)}),
      "CandleCombination", predicateItemMultiUse(items->lightedMatch));
  actionExit(candles->exit);
  actionFlip(chest->key, chest->chestOpen, predicateItem(items->key),
             actionToggle({chest->pieces, chest->matchbox}));
  actionTake(chest->pieces, items->pieces);
  actionTake(chest->matchbox, items->matchbox);
  actionFlip(piano->placeSheet, piano->sheetPlaced, predicateItem(items->sheet));
  // The 6th, 3rd, 2nd, 5th, 8th and 4th key from the left.
  actionSequenceLock(
      piano->buttonCollection, Room12Clues::tune(),
      actionMultiple({actionDisable({piano->placeSheet}), actionToggle({piano->pianoOpened, piano->key})}),
      nullptr, piano->buttonDownCollection, 0.4);
  actionTake(piano->key, items->key);
  actionFlip(water->putBowl, water->bowlPlaced, predicateItem(items->bowl),
             actionToggle({water->putFeather}));
  actionFlip(water->putFeather, water->featherWashed, predicateItem(items->dirtyfeather),
             actionToggle({water->feather}));
  actionTake(water->feather, items->feather);
  // No second picture is given, as the loose pieces themselves appear. Until then they are hidden,
  // and the drag puzzle does not count a hidden piece as loose.
  actionFlip(window->placePieces, nullptr, predicateItem(items->pieces),
             actionToggle(window->pieceCollection));
  actionDragPuzzle(window->pieceCollection, window->piecePlacedCollection,
                   actionToggle({window->match, window->secretOpen, main->windowFixed}), "WindowPuzzle");
  actionTake(window->match, items->match);

  startRoom(main);
}

void Room12::actionDragPuzzle(const Sprites& piecesToDrag, const Sprites& placedPieces, Action onSolved,
                              const std::string& name, Predicate predicate) {
  // Holds a bare this, so the recorder must not be called once the room is gone.
  auto record = [this](const std::vector<uint8_t>& payload) { recordOwnInput(payload); };
  _dragPuzzles.push_back(Puzzle::install<DragPuzzle>(*this, piecesToDrag, placedPieces, std::move(onSolved),
                                                     name, std::move(predicate), record));
}

// Offers the payload to each puzzle in the order of installing and stops at the first that sets a
// piece. A piece already set is refused, which gives false here.
bool Room12::replayOwnInput(const std::vector<uint8_t>& payload) {
  for (const auto& puzzle : _dragPuzzles)
    if (puzzle->replaySetting(payload)) return true;
  return false;
}

}  // namespace qg
