#include "escapes/puzzles/ItemSequence.h"

#include <algorithm>

#include "core/Assert.h"
#include "escapes/Inventory.h"
#include "escapes/Room.h"
#include "util/Utility.h"

namespace qg {

ItemSequence::ItemSequence(Room& room, const SpritePtr& target, const Sprites& items,
                           std::vector<int> combinations, Action onSolved, Predicate predicate)
    : Puzzle(room, std::move(predicate)), _target(target), _onSolved(std::move(onSolved)) {
  Assert(target, "actionItemSequence: the target is missing");
  Assert(!combinations.empty(), "actionItemSequence " + partName(target) + ": the order of use is empty");
  for (int index : combinations)
    Assert(index >= 0 && index < static_cast<int>(items.size()),
           "actionItemSequence " + partName(target) + ": the order names item " + std::to_string(index) +
               " of " + std::to_string(items.size()));
  _held = weakly(items);
  _order = std::move(combinations);
}

void ItemSequence::bindParts() {
  actionUse(
      _target.lock(), [self = self<ItemSequence>()] { self->use(); }, predicate());
  debugTrigger(_target.lock(), solver());
}

void ItemSequence::giveBack(const SpritePtr& item) {
  room().inventory()->removeItem(item);
  room().inventory()->addItem(item, true);
}

void ItemSequence::use() {
  if (_attempts >= _order.size()) return;  // solved: only a synthetic click gets here
  const auto& inventory = room().inventory();
  const SpritePtr selected = inventory ? inventory->selectedItem() : nullptr;
  if (!selected ||
      std::none_of(_held.begin(), _held.end(), [&](const WeakSprite& w) { return w.lock() == selected; }))
    return;
  if (_held[static_cast<size_t>(_order[_attempts])].lock() != selected) {
    _attempts = 0;
    giveBack(selected);
    return;
  }
  if (++_attempts < _order.size()) {
    giveBack(selected);
    return;
  }
  mouseOff(_target.lock());
  for (const auto& w : _held)
    if (auto item = w.lock(); item && inventory->hasItem(item)) inventory->removeItem(item);
  Utility::execute(_onSolved);
}

// It goes on from the uses made so far: starting the order again would count as a
// wrong item and reset them, and an order such as 1, 0, 1 would then never finish.
// It selects with recorded clicks in the strip, as the player does: the target clicks
// alone would replay empty-handed and leave a restored room unsolved.
void ItemSequence::autoSolve() {
  const auto& inventory = room().inventory();
  for (const auto& w : _held)
    if (!inventory->hasItem(w.lock())) return;
  for (size_t k = _attempts; k < _order.size(); ++k) {
    auto item = _held[static_cast<size_t>(_order[k])].lock();
    if (inventory->selectedItem() != item) clickPart(item);
    clickPart(_target.lock());
  }
}

}  // namespace qg
