// Room: the stock puzzles (each a class of puzzles/), the series actions, the shuffle
// and the developers' right-click trigger.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "escapes/PartRefs.h"
#include "escapes/Room.h"
#include "escapes/Series.h"
#include "escapes/puzzles/CombinationLock.h"
#include "escapes/puzzles/ConnectionPuzzle.h"
#include "escapes/puzzles/ConsolePuzzle.h"
#include "escapes/puzzles/ExchangePuzzle.h"
#include "escapes/puzzles/ExpandPuzzle.h"
#include "escapes/puzzles/ItemSequence.h"
#include "escapes/puzzles/MemoryPuzzle.h"
#include "escapes/puzzles/MultiCombinationLock.h"
#include "escapes/puzzles/MultiSequenceLock.h"
#include "escapes/puzzles/PilePuzzle.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "escapes/puzzles/RotationLock.h"
#include "escapes/puzzles/RotationPuzzle.h"
#include "escapes/puzzles/RotationSequence.h"
#include "escapes/puzzles/SequenceLock.h"
#include "escapes/puzzles/SlidingTiles.h"
#include "escapes/puzzles/SpotDifference.h"
#include "escapes/puzzles/SwapPuzzle.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Runtime.h"
#include "util/Utility.h"

namespace qg {

// ---------------------------------------------------------------- locks

void Room::actionCombinationLock(const Sprites& locks, const SpriteLists& combinations, Action onSolved,
                                 const std::string& name, Predicate predicate, bool animate) {
  // The room passes itself in first and keeps nothing that install may give back, so this method
  // holds no handle on the puzzle afterwards. The by-value arguments are moved because this call
  // is their last use; don't read them after it.
  Puzzle::install<CombinationLock>(*this, locks, combinations, std::move(onSolved), name,
                                   std::move(predicate), animate);
}

// Where actionCombinationLock takes one action and no separate solution, this takes number lists
// as solutions and three lists of actions. Those three lists share one type, so swapping two of
// them still compiles.
void Room::actionMultiCombinationLock(const Sprites& locks, const SpriteLists& combinations,
                                      const SpritePtr& button, std::vector<std::vector<int>> solutions,
                                      std::vector<Action> onSolved, std::vector<Action> onChangeTo,
                                      std::vector<Action> onChangeFrom, const std::string& name,
                                      Predicate predicate, bool animate) {
  Puzzle::install<MultiCombinationLock>(*this, locks, combinations, button, std::move(solutions),
                                        std::move(onSolved), std::move(onChangeTo), std::move(onChangeFrom),
                                        name, std::move(predicate), animate);
}

// The action comes before the predicate here, as in the other methods down to actionMemory. The
// puzzles from actionRotationLock on take the predicate first, except actionExchangePuzzle, so
// check the order when turning one call into another.
void Room::actionSequenceLock(const Sprites& locks, std::vector<int> combinations, Action onSolved,
                              Predicate predicate, Sprites blinks, double blinkTimeMultiplier) {
  Puzzle::install<SequenceLock>(*this, locks, std::move(combinations), std::move(onSolved),
                                std::move(predicate), std::move(blinks), blinkTimeMultiplier);
}

void Room::actionMultiSequenceLock(const Sprites& locks, std::vector<std::vector<int>> combinationsList,
                                   std::vector<Action> onSolvedList, Predicate predicate, Sprites blinks,
                                   double blinkTimeMultiplier) {
  // The combinations and the actions travel as two separate lists, passed on as they came; nothing
  // is paired up or compared at this point.
  Puzzle::install<MultiSequenceLock>(*this, locks, std::move(combinationsList), std::move(onSolvedList),
                                     std::move(predicate), blinks, blinkTimeMultiplier);
}

void Room::actionItemSequence(const SpritePtr& target, Sprites items, std::vector<int> combinations,
                              Action onSolved, Predicate predicate) {
  Puzzle::install<ItemSequence>(*this, target, items, std::move(combinations), std::move(onSolved),
                                std::move(predicate));
}

// ---------------------------------------------------------------- memory, rotation, swap

void Room::actionMemory(const Sprites& cardsX, const SpriteLists& combinationsX, const Sprites& cardsY,
                        const SpriteLists& combinationsY, Action onSolved, const std::string& name,
                        Predicate predicate, bool hard) {
  // Cards and combinations go in as two pairs, X and then Y, with the same types in both. Keep
  // each combination list next to its own cards, since mixing up the halves compiles.
  Puzzle::install<MemoryPuzzle>(*this, cardsX, combinationsX, cardsY, combinationsY, std::move(onSolved),
                                name, std::move(predicate), hard);
}

void Room::actionRotationLock(const SpritePtr& left, const SpritePtr& right, const SpritePtr& lock, int turns,
                              std::vector<int> combinations, Predicate predicate, Action onComplete) {
  // left, right and lock are all SpritePtr, so only their order tells the puzzle which is which.
  Puzzle::install<RotationLock>(*this, left, right, lock, turns, std::move(combinations),
                                std::move(predicate), std::move(onComplete));
}

void Room::actionRotationInteraction(const Sprites& elements, int turns, Predicate predicate,
                                     Action onComplete, int seed, bool animate) {
  // The seed is handed on as given, without _roomSeed added to it at this point.
  Puzzle::install<RotationPuzzle>(*this, elements, turns, std::move(predicate), std::move(onComplete), seed,
                                  animate);
}

void Room::actionRotationSequence(const Sprites& buttons, const SpritePtr& rotatingElement,
                                  std::vector<int> sequence, Predicate predicate, Action onComplete) {
  Puzzle::install<RotationSequence>(*this, buttons, rotatingElement, std::move(sequence),
                                    std::move(predicate), std::move(onComplete));
}

void Room::actionSwapInteraction(const Sprites& elements, const SpritePtr& marker, Predicate predicate,
                                 Action onComplete, int seed) {
  // As in actionRotationInteraction the seed goes in unchanged, whereas actionShuffle adds
  // _roomSeed itself. The same seed argument therefore need not stand for the same number in the
  // two calls.
  Puzzle::install<SwapPuzzle>(*this, elements, marker, std::move(predicate), std::move(onComplete), seed);
}

// Despite its name this installs SlidingTiles, not SwapPuzzle. It takes no seed: the caller states
// the start as a table, next to the solution table of the same type, so the order of the two
// matters.
void Room::actionSwapInteractionAdjecent(const Sprites& elements, int lineElementCount,
                                         std::vector<int> startTable, std::vector<int> solutionTable,
                                         const SpritePtr& marker, Predicate predicate, Action onComplete) {
  Puzzle::install<SlidingTiles>(*this, elements, lineElementCount, startTable, std::move(solutionTable),
                                marker, std::move(predicate), std::move(onComplete));
}

// The swap puzzle's start, again: the parts' places now become their slots.
Action Room::actionShuffle(const Sprites& elements, Predicate predicate, int seed) {
  // Both checks run once, while the action is being made, not each time it runs. They get the
  // method's name, so they can tell which call the elements came from.
  checkParts(elements, "actionShuffle");
  checkHitAreas(elements, "actionShuffle");
  // The parts are captured through weakly() and looked up again on each run, so the action does
  // not rely on them still being there. It captures a bare this as well, which is why the alive
  // token goes with it.
  return [this, alive = aliveToken(), parts = weakly(elements), predicate = std::move(predicate), seed] {
    // The token has to be tested first: evaluating the predicate already uses the room, and the
    // short circuit keeps that from happening once the room is gone.
    if (alive.expired() || !evaluatePredicate(predicate)) return;
    const Sprites all = strongly(parts);
    // One missing part cancels the whole shuffle before any slot is written, so the set is never
    // left half updated and slotHere gets no null part.
    if (std::find(all.begin(), all.end(), nullptr) != all.end()) return;
    // Every part gets its slot in a pass of its own, before placeShuffled moves any of them; doing
    // both in one loop would mix old places with new ones. The slot's number is the part's index
    // in elements, so three parts get 0, 1 and 2, and whatever data held before is replaced.
    for (size_t i = 0; i < all.size(); ++i) all[i]->data = slotHere(all[i], static_cast<int>(i), false);
    // With seed 3 and a _roomSeed of 40 the shuffle gets 43. The sum stays the same from run to
    // run as long as _roomSeed does.
    placeShuffled(all, seed + _roomSeed);
  };
}

// ---------------------------------------------------------------- other stock puzzles

void Room::actionConsoleInteraction(const Sprites& buttons, const SpriteLists& display, const SpritePtr& ok,
                                    const SpritePtr& cancel, const SpritePtr& backspace,
                                    const SpritePtr& failIndicator, const SpritePtr& successIndicator,
                                    Predicate predicate, Action onComplete) {
  // Five SpritePtr arguments follow each other here, from ok to successIndicator. The compiler
  // cannot catch two of them swapped, so keep this order equal to the one in the signature.
  Puzzle::install<ConsolePuzzle>(*this, buttons, display, ok, cancel, backspace, failIndicator,
                                 successIndicator, std::move(predicate), std::move(onComplete));
}

void Room::actionConnectionInteraction(const Sprites& sources, const Sprites& destinations,
                                       const SpriteLists& connections, const SpritePtr& marker,
                                       Predicate predicate, Action onComplete) {
  // sources and destinations have the same type, so exchanging them compiles; the same holds for
  // spots and markers in actionSpotDifference.
  Puzzle::install<ConnectionPuzzle>(*this, sources, destinations, connections, marker, std::move(predicate),
                                    std::move(onComplete));
}

void Room::actionExpand(const SpritePtr& target, const Sprites& pieces, Predicate predicate,
                        Action onComplete) {
  Puzzle::install<ExpandPuzzle>(*this, target, pieces, std::move(predicate), std::move(onComplete));
}

void Room::actionSpotDifference(const Sprites& spots, const Sprites& markers, Predicate predicate,
                                Action onComplete) {
  Puzzle::install<SpotDifference>(*this, spots, markers, std::move(predicate), std::move(onComplete));
}

void Room::actionExchangePuzzle(const Sprites& spots, const SpriteLists& individualElements,
                                const Sprites& itemCollection, Action onComplete, Predicate predicate) {
  // The action goes before the predicate here, unlike in the puzzles around it.
  Puzzle::install<ExchangePuzzle>(*this, spots, individualElements, itemCollection, std::move(onComplete),
                                  std::move(predicate));
}

void Room::actionPile(const Sprites& surroundingParts, const Sprites& partsOnPile, const SpritePtr& pileArea,
                      const SpritePtr& marker, Predicate predicate, Action onComplete) {
  // surroundingParts and partsOnPile share a type, and so do pileArea and marker; only their
  // position keeps them apart.
  Puzzle::install<PilePuzzle>(*this, surroundingParts, partsOnPile, pileArea, marker, std::move(predicate),
                              std::move(onComplete));
}

// ---------------------------------------------------------------- series actions

Action Room::actionSeriesNext(const SeriesPtr& series, Action onCorrect) {
  // Nothing moves when the action is made; the series steps each time the returned action runs. A
  // null series makes it an action that does nothing.
  return [this, alive = aliveToken(), series, onCorrect = std::move(onCorrect)] {
    if (alive.expired() || !series) return;
    series->next(*this);
    // The question is put after the step, so it concerns the new state. onCorrect runs on each
    // step that ends on a correct state, not just on the first one.
    if (series->correct()) Utility::execute(onCorrect);
  };
}

Action Room::actionSeriesPrevious(const SeriesPtr& series, Action onCorrect) {
  return [this, alive = aliveToken(), series, onCorrect = std::move(onCorrect)] {
    if (alive.expired() || !series) return;
    // Same order as in actionSeriesNext: step first, then test, so stepping back onto the correct
    // state also runs onCorrect.
    series->previous(*this);
    if (series->correct()) Utility::execute(onCorrect);
  };
}

// The target is held weakly, so an action stored on the target itself does not keep it alive in a
// cycle.
Action Room::actionSeriesSet(const SeriesPtr& series, const SpritePtr& target, Action onCorrect) {
  return [this, alive = aliveToken(), series, weakTarget = WeakSprite(target),
          onCorrect = std::move(onCorrect)] {
    if (alive.expired() || !series) return;
    // A target that has gone by now arrives as null; unlike actionShuffle, this action does not
    // stop for it but leaves the case to setSelected.
    series->setSelected(*this, weakTarget.lock());
    if (series->correct()) Utility::execute(onCorrect);
  };
}

// ---------------------------------------------------------------- debug trigger

void Room::debugTrigger(const SpritePtr& sprite, Action callback) {
  // The debugger question is asked once, at this call. If the answer is no, no listener is added,
  // and a debugger that appears later changes nothing for this sprite.
  if (!sprite || !callback || !rt::Runtime::get().isDebugger()) return;
  // The listener captures the token and the callback but not the room, so a sprite that outlives
  // the room can still be clicked and the callback is then skipped.
  sprite->addEventListener(rt::EventType::RIGHT_CLICK, [alive = aliveToken(), callback](rt::Event&) {
    if (!alive.expired()) Utility::execute(callback);
  });
}

}  // namespace qg
