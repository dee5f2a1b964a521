// Predicates, flags and diamonds of the room. A predicate tests at the moment it is
// evaluated; only the two item-consuming ones change anything.
#include <utility>

#include "escapes/Inventory.h"
#include "escapes/PartRefs.h"
#include "escapes/Room.h"
#include "escapes/Series.h"
#include "escapes/StateBoolean.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Utility.h"

namespace qg {

namespace {}  // namespace

// ---------------------------------------------------------------- item predicates

Predicate Room::predicateItem(const SpritePtr& item) {
  // Evaluating this predicate spends the item: a true answer has already taken it out of the
  // inventory, so asking a second time for the same click gives false.
  return [this, alive = aliveToken(), weakItem = WeakSprite(item)] {
    auto it = weakItem.lock();
    if (alive.expired() || !it || !_inventory || _inventory->selectedItem() != it) return false;
    _inventory->removeItem(it);
    return true;
  };
}

// Tests the one selected item against the list and consumes that item alone; the others named stay
// in the inventory.
Predicate Room::predicateAnyOfItems(Sprites items) {
  return [this, alive = aliveToken(), weakItems = weakly(items)] {
    if (alive.expired() || !_inventory) return false;
    const SpritePtr selected = _inventory->selectedItem();
    // An item that no longer exists locks to null, so without this check an empty selection would
    // match it and null would be passed to removeItem.
    if (!selected) return false;
    for (const auto& weakItem : weakItems) {
      if (weakItem.lock() != selected) continue;
      _inventory->removeItem(selected);
      return true;
    }
    return false;
  };
}

// The same test as predicateItem without the removal, so the item stays selected and can be used
// again.
Predicate Room::predicateItemMultiUse(const SpritePtr& item) {
  return [this, alive = aliveToken(), weakItem = WeakSprite(item)] {
    auto it = weakItem.lock();
    return !alive.expired() && it && _inventory && _inventory->selectedItem() == it;
  };
}

Predicate Room::predicateNotItem(const SpritePtr& item) {
  return [this, alive = aliveToken(), weakItem = WeakSprite(item)] {
    // With the room or its inventory gone nothing can be selected, so the negative test holds.
    // This keeps it the exact opposite of predicateItemMultiUse in every case.
    if (alive.expired() || !_inventory) return true;
    const SpritePtr selected = _inventory->selectedItem();
    return !selected || selected != weakItem.lock();
  };
}

Predicate Room::predicateNoneOfItems(Sprites items) {
  return [this, alive = aliveToken(), weakItems = weakly(items)] {
    if (alive.expired() || !_inventory) return true;
    const SpritePtr selected = _inventory->selectedItem();
    // Must come before the loop: an expired entry also locks to null and would otherwise count as
    // the selected item.
    if (!selected) return true;
    for (const auto& weakItem : weakItems)
      if (weakItem.lock() == selected) return false;
    return true;
  };
}

Predicate Room::predicateInInventory(const SpritePtr& item) {
  return [this, alive = aliveToken(), weakItem = WeakSprite(item)] {
    auto it = weakItem.lock();
    return !alive.expired() && it && _inventory && _inventory->hasItem(it);
  };
}

Predicate Room::predicateNotInInventory(const SpritePtr& item) {
  // Negating the finished predicate means a vanished item, room or inventory reads as not in the
  // inventory.
  auto inInventory = predicateInInventory(item);
  return [inInventory = std::move(inInventory)] { return !inInventory(); };
}

// ---------------------------------------------------------------- state predicates

Predicate Room::predicateEnabled(const FlippablePtr& target) {
  return [get = holdFlippable(target)] {
    auto flippable = get();
    return flippable && flippable->enabled();
  };
}

Predicate Room::predicateDisabled(const FlippablePtr& target) {
  return [get = holdFlippable(target)] {
    auto flippable = get();
    // An element that is gone counts as disabled, so this and predicateEnabled never agree.
    return !flippable || !flippable->enabled();
  };
}

Predicate Room::predicateCorrect(const SpritePtr& element) {
  return [weakElement = WeakSprite(element)] {
    auto it = weakElement.lock();
    return it && it->isCorrect;
  };
}

Predicate Room::predicateSeriesSelection(const SeriesPtr& series, const SpritePtr& selection) {
  return [series, weakSelection = WeakSprite(selection)] {
    // The series is held strongly, the selection weakly. A null selection matches when the series
    // reports null as its selected element.
    return series && series->selected() == weakSelection.lock();
  };
}

// ---------------------------------------------------------------- composition

Predicate Room::predicateMultiple(const FlipList& elements, PredicateFactory factory) {
  // The bare this is enough here because the other overload calls the factory before returning and
  // does not keep it.
  return predicateMultiple(
      elements, [this, factory](const FlippablePtr& element) { return (this->*factory)(element); });
}

Predicate Room::predicateMultiple(const FlipList& elements,
                                  const std::function<Predicate(const FlippablePtr&)>& factory) {
  std::vector<Predicate> predicates;
  predicates.reserve(elements.size());
  // The factory runs once per element at declaration, while the resulting predicates are tested at
  // each evaluation. An empty list gives a predicate that is always true.
  for (const auto& element : elements) predicates.push_back(factory(element));
  return predicateAnd(std::move(predicates));
}

// Stops at the first false, so an item predicate late in the list consumes only when
// everything before it has passed.
Predicate Room::predicateAnd(std::vector<Predicate> predicates) {
  // Given {predicateEnabled(door), predicateItem(key)} and a disabled door, the loop returns at
  // the first entry and the key stays in the inventory.
  return [predicates = std::move(predicates)] {
    for (const auto& predicate : predicates)
      if (!evaluatePredicate(predicate)) return false;
    return true;
  };
}

StateBooleanPtr Room::createStateBoolean(bool value) {
  return std::make_shared<StateBoolean>(value);
}

// ---------------------------------------------------------------- diamonds

void Room::actionDiamond(int id, const SpritePtr& target, Predicate predicate, Action onComplete) {
  // This listener hides the target when markDiamondAsFound replays an earlier find. It also runs
  // on a fresh find, after the click has already disabled the target.
  actionDiamondWasFoundBefore(id, actionDisable({target}));
  actionRemove(target, actionMultiple({actionDiamondFound(id, target), std::move(onComplete)}),
               std::move(predicate));
}

Action Room::actionDiamondFound(int id, const SpritePtr& target) {
  return [this, alive = aliveToken(), id, weakTarget = WeakSprite(target), hasTarget = target != nullptr] {
    if (alive.expired() || wasDiamondFound(id)) return;
    std::optional<rt::Point> location;
    auto diamond = weakTarget.lock();
    // The event carries the target's middle in stage coordinates: a 40 by 20 target converts its
    // local point (20, 10). Without a live target the location stays empty.
    if (hasTarget && diamond)
      location = diamond->localToGlobal({diamond->width() / 2, diamond->height() / 2});
    DiamondFoundEvent found(id, location);
    dispatchEvent(found);
    // A listener of the event may have ended the room, so the token is asked again before any
    // member is touched.
    if (alive.expired()) return;
    executeFoundCallbacks(id);
    _found.push_back(id);
  };
}

// Registering runs nothing, even for an id already found, so listeners must be in place before
// markDiamondAsFound is called for that id.
void Room::actionDiamondWasFoundBefore(int id, Action onFound) {
  _foundListeners.push_back({id, std::move(onFound)});
}

// A diamond found on an earlier visit goes quietly: no sound, no event, no input. The
// sound switch goes back to what it was, so a replay's silence is kept.
void Room::markDiamondAsFound(int id) {
  if (wasDiamondFound(id)) return;
  const bool previous = _soundsDisabled;
  _soundsDisabled = true;
  try {
    executeFoundCallbacks(id);
  } catch (...) {
    // If a callback throws, the sound switch is restored here and the id stays unrecorded, so a
    // later call can try again.
    _soundsDisabled = previous;
    throw;
  }
  _found.push_back(id);
  _soundsDisabled = previous;
}

bool Room::wasDiamondFound(int id) const {
  for (int found : _found)
    if (found == id) return true;
  return false;
}

void Room::executeFoundCallbacks(int id) {
  // A callback may register further listeners: walk the ones there now.
  const std::vector<IdWithCallback> listeners = _foundListeners;
  // Several listeners may share an id; they run in the order they were registered.
  for (const auto& listener : listeners)
    if (listener.id == id) Utility::execute(listener.callback);
}

}  // namespace qg
