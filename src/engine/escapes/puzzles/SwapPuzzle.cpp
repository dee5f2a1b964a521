/*
 * Swaps two parts chosen by successive clicks until each is back in the slot where it first stood.
 * Each part's `data` records its correct and current slot; the constructor fills the records, then
 * shuffles from a seed. click() keeps the first choice in `_selected`, and the auto-solver works
 * through the same clicks.
 */
#include "escapes/puzzles/SwapPuzzle.h"

#include <algorithm>

#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"

namespace qg {

SwapPuzzle::SwapPuzzle(Room& room, const Sprites& elements, const SpritePtr& marker, Predicate predicate,
                       Action onComplete, int seed)
    : Puzzle(room, std::move(predicate)), _marker(marker), _onComplete(std::move(onComplete)) {
  checkParts(elements, "actionSwapInteraction");
  checkHitAreas(elements, "actionSwapInteraction");
  // All records must be complete before the shuffle, which reads the slots' places from them.
  for (size_t i = 0; i < elements.size(); ++i)
    elements[i]->data = slotHere(elements[i], static_cast<int>(i), true);
  placeShuffled(elements, seed + room.roomSeed());
  _parts = weakly(elements);
}

void SwapPuzzle::bindParts() {
  for (size_t i = 0; i < _parts.size(); ++i)
    bindPart(_parts[i].lock(), [self = self<SwapPuzzle>(), i] { self->click(static_cast<int>(i)); });
}

bool SwapPuzzle::allHome() const {
  return std::all_of(_parts.begin(), _parts.end(), [](const WeakSprite& w) {
    auto part = w.lock();
    // A part that no longer exists counts as not home, so the puzzle then cannot be solved.
    return part && slotOf(part).at("current") == slotOf(part).at("correct");
  });
}

void SwapPuzzle::click(int i) {
  const Sprites all = strongly(_parts);
  auto mark = _marker.lock();
  // With nothing held, the click selects; on the held part again, it deselects.
  if (_selected < 0 || _selected == i) {
    const bool select = _selected < 0;
    _selected = select ? i : -1;
    if (select) markerOnto(mark, all[static_cast<size_t>(i)]);
    if (mark) room().changeEnabledState(mark, select);
    return;
  }
  const SpritePtr& first = all[static_cast<size_t>(_selected)];
  const SpritePtr& second = all[static_cast<size_t>(i)];
  // Saved because the next line overwrites it. If the first is in slot 2 and the second in slot 0,
  // the first goes to 0 and the second to the saved 2.
  const int firstSlot = static_cast<int>(slotOf(first).at("current"));
  moveToSlot(first, static_cast<int>(slotOf(second).at("current")), all);
  moveToSlot(second, firstSlot, all);
  room().announce(second->documentName + ".swap." + first->name() + "." + second->name());
  _selected = -1;
  if (mark) room().changeEnabledState(mark, false);
  if (solved() || !allHome()) return;
  finish(_parts, _onComplete);
}

// One pass: each part sends home the first later part whose slot it holds.
void SwapPuzzle::autoSolve() {
  const Sprites all = strongly(_parts);
  // A part still held would make the first click below complete a swap, so it is let go first.
  if (_selected >= 0) clickPart(all[static_cast<size_t>(_selected)]);
  for (size_t i = 0; i < all.size(); ++i) {
    for (size_t j = i + 1; j < all.size(); ++j) {
      if (slotOf(all[i]).at("current") != slotOf(all[j]).at("correct")) continue;
      // Selecting j and then clicking i puts j into the slot i held, which is j's correct one, and
      // gives i the slot j left.
      clickPart(all[j]);
      clickPart(all[i]);
      break;
    }
  }
}

}  // namespace qg
