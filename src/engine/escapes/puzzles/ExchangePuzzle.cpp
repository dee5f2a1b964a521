/*
 * Lets each spot hold one picture that stands for an inventory item. A click runs place, which
 * either empties the spot or fills it from the selected item, then tests the whole table. Column k
 * of _pictures and entry k of _items belong together, which the size check in the constructor
 * secures.
 */
#include "escapes/puzzles/ExchangePuzzle.h"

#include <algorithm>

#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Utility.h"

namespace qg {

ExchangePuzzle::ExchangePuzzle(Room& room, const Sprites& spots, const SpriteLists& individualElements,
                               const Sprites& itemCollection, Action onComplete, Predicate predicate)
    : Puzzle(room, std::move(predicate)), _onComplete(std::move(onComplete)) {
  checkParts(spots, "actionExchangePuzzle spots");
  checkParts(itemCollection, "actionExchangePuzzle items");
  checkTable(individualElements, spots.size(), itemCollection.size(), "actionExchangePuzzle pictures");
  _spots = weakly(spots);
  _pictures = weakly(individualElements);
  _items = weakly(itemCollection);
}

// No auto-solver; a solved puzzle's spots keep their mouse (the gate stops them).
void ExchangePuzzle::bindParts() {
  for (size_t i = 0; i < _spots.size(); ++i)
    actionUse(
        _spots[i].lock(), [self = self<ExchangePuzzle>(), i] { self->place(i); }, gate());
}

void ExchangePuzzle::place(size_t spot) {
  const Sprites onSpot = strongly(_pictures[spot]);
  const bool occupied =
      std::any_of(onSpot.begin(), onSpot.end(), [](const SpritePtr& p) { return p->enabled(); });
  for (size_t k = 0; k < onSpot.size(); ++k) {
    auto item = _items[k].lock();
    if (!item) continue;
    // The state is read once before the loop, so a click that empties a spot cannot also fill it.
    if (occupied) {
      if (!onSpot[k]->enabled()) continue;
      room().changeEnabledState(onSpot[k], false);
      actionAddItem(item)();
    } else if (predicateItem(item)()) {
      room().changeEnabledState(onSpot[k], true);
      // One picture a click: later items are not tried.
      break;
    }
  }
  // Tested after a taking too, since emptying a spot can also make the table right.
  if (solved() || !tableRight(_pictures)) return;
  finish({}, _onComplete);
}

}  // namespace qg
