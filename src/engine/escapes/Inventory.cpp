/*
 * Keeps the strip of picked-up items and decides what a click on one does. An added item goes into
 * a slot of its own, fades or blinks in, and marks its step; a removed one leaves with its slot
 * and the rest close up. A click runs through onItemMouseUp to setSelectedItem, which applies
 * combinations and triggers, and the change is then announced by message. Those actions may
 * dispose of the inventory midway, so delayed and click callbacks test _alive before touching it.
 */
#include "escapes/Inventory.h"

#include <algorithm>

#include "core/Configuration.h"
#include "escapes/Game.h"
#include "escapes/PictureCopy.h"
#include "escapes/RoomRegistry.h"
#include "escapes/StepMarks.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "escapes/objects/InventoryView.h"
#include "escapes/objects/TextBox.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Bitmap.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

constexpr int HIGHLIGHT_SLOTS = 6;
constexpr double NAME_BOX_FIRST_Y = 165;
constexpr double NAME_BOX_PITCH = 83;
constexpr double NAME_BOX_OFFSET = 145;
constexpr double BLINK_BRIGHTNESS = 1.5;

// The name box sits beside its slot; slot 0 is placed apart from the rule.
double nameBoxY(size_t slot) {
  // Slot 1 lies at 83 + 145 = 228 and slot 2 at 311; the rule would put slot 0 at 145, not 165.
  return slot == 0 ? NAME_BOX_FIRST_Y : NAME_BOX_PITCH * slot + NAME_BOX_OFFSET;
}

}  // namespace

struct Inventory::Combination {
  SpritePtr itemA;
  SpritePtr itemB;  // null: itemA alone fires the moment it is selected
  std::function<void(const Combination&)> action;

  // first is the new selection, second the one before it.
  bool checkCombination(const SpritePtr& first, const SpritePtr& second) const {
    if (!itemB) return first && itemA == first;
    if (!first || !second) return false;
    return (itemA == first && itemB == second) || (itemB == first && itemA == second);
  }
};

struct Inventory::Trigger {
  SpritePtr item;
  std::function<void(const Trigger&)> activate;
  std::function<void(const Trigger&)> deactivate;
};

Inventory::Inventory(StepMarks& steps) : _steps(steps) {
  setName("#inventory");
  _view = std::make_shared<InventoryView>();
  _view->container->setMouseChildren(true);
  _view->container->setMouseEnabled(false);
  addChild(_view);
  _textBox = std::make_shared<TextBox>("");
  addChild(_textBox);
  _textBox->setVisible(false);
}

// Items can outlive the inventory, and their listeners hold a bare pointer to it.
Inventory::~Inventory() {
  forgetItemListeners();
}

void Inventory::dispose() {
  // Goes first, because it finds the tweens through _items, which is emptied below.
  stopItemTweens();
  // From here the weak copies in delayed and click callbacks are expired, so those callbacks
  // return without using this object.
  _alive.reset();
  forgetItemListeners();
  _combinations.clear();
  _triggers.clear();
  _items.clear();
  _selectedItem.reset();
  rt::Sprite::dispose();
}

// ---------------------------------------------------------------- definitions

void Inventory::defineCombination(const SpritePtr& itemA, const SpritePtr& itemB, const SpritePtr& resultItem,
                                  Action callback) {
  auto combination = std::make_shared<Combination>();
  combination->itemA = itemA;
  combination->itemB = itemB;
  combination->action = [this, resultItem, callback](const Combination& self) {
    // The ingredients leave before the result enters, so the result takes its slot after the items
    // that stay.
    removeItem(self.itemA);
    if (self.itemB) removeItem(self.itemB);
    addItem(resultItem, false);
    Utility::execute(callback);
  };
  _combinations.push_back(combination);
}

void Inventory::defineTrigger(const SpritePtr& item, Action activate, Action deactivate) {
  auto trigger = std::make_shared<Trigger>();
  trigger->item = item;
  trigger->activate = [activate](const Trigger&) { Utility::execute(activate); };
  trigger->deactivate = [deactivate](const Trigger&) { Utility::execute(deactivate); };
  _triggers.push_back(trigger);
}

// ---------------------------------------------------------------- adding and removing

void Inventory::addItem(const SpritePtr& item, bool fromScene) {
  if (!item) {
    rt::Log::write("NOTE(Varnek): addItem(item). No item given.");
    return;
  }
  // A second add would leave an empty slot behind and list the item twice.
  if (hasItem(item)) {
    rt::Log::write("NOTE(Varnek): addItem(item). Item is already in the inventory: " + item->name());
    return;
  }
  auto slot = std::make_shared<rt::Sprite>();
  slot->setName("#item");
  item->setMouseChildren(false);
  // Filled before it joins the strip: the skin styles slot and item in one walk.
  slot->addChild(item);
  _view->container->addChild(slot);
  item->setHitArea(slot);
  listenTo(item);
  item->setAlpha(0);
  startAppearance(item, fromScene);
  _items.push_back(item);
  layoutSlots();
  syncSelectionVisibility();
  announce("Inventory.add." + item->name());
  // Steps go by _itemName, the asset id, while the message above uses the display object's name.
  passAnswer(item->_itemName);
}

void Inventory::removeItem(const SpritePtr& item) {
  if (!item || !hasItem(item)) {
    rt::Log::write("removeItem(item). Item doesn't exist.");
    return;
  }
  // Deselected while still listed, which also runs the item's deactivate action if it has a
  // trigger. Inside a combination this call is nested in setSelectedItem.
  if (_selectedItem == item) setSelectedItem(nullptr);
  // The slot goes with the item still in it; nothing holds the slot then, so the item
  // ends in no container at all and has no click region left.
  item->setHitArea(nullptr);
  _items.erase(std::find(_items.begin(), _items.end(), item));
  if (auto* slot = item->parent()) _view->container->removeChild(slot);
  layoutSlots();
  syncSelectionVisibility();
  announce("Inventory.remove." + item->name());
  _textBox->setVisible(false);
  reAnswer(item->_itemName);
}

bool Inventory::hasItem(const SpritePtr& item) const {
  return item && std::find(_items.begin(), _items.end(), item) != _items.end();
}

// The parent of a listed item is its slot, so it is the slot that moves. Slots are placed by
// index, so a pass after a removal closes the gap.
void Inventory::layoutSlots() {
  for (size_t i = 0; i < _items.size(); ++i) {
    auto* slot = _items[i]->parent();
    if (!slot) continue;
    slot->setX(0);
    slot->setY(static_cast<double>(i) * Configuration::itemHeight + Configuration::itemStartOffset);
  }
}

// ---------------------------------------------------------------- appearance

void Inventory::startAppearance(const SpritePtr& item, bool fromScene) {
  std::weak_ptr<InteractiveSprite> weak = item;
  std::weak_ptr<bool> alive = _alive;
  // Runs after a delay, when item or inventory may be gone, so both are checked through weak
  // pointers first.
  auto blinkLater = [this, weak, alive] {
    auto held = weak.lock();
    if (held && !alive.expired()) blink(held);
  };
  if (fromScene) {
    // The room's pick-up flight is under way meanwhile; the item shows when it lands.
    Transition::delay(Duration::itemPickup(), blinkLater, std::weak_ptr<const void>(_alive));
  } else {
    Transition::to(item, Duration::itemPickup(), {{rt::TweenProp::Alpha, 1}}, blinkLater);
  }
}

void Inventory::blink(const SpritePtr& item) {
  // An item from the scene is still at alpha 0 here, so this must come before the early return or
  // a replay would never show it.
  item->setAlpha(1);
  // Without the animation (a replay) the bright copy would go as soon as it came.
  if (Duration::itemPickupBlink() <= 0) return;
  rt::ColorTransform brighter;
  brighter.redMultiplier = brighter.greenMultiplier = brighter.blueMultiplier = BLINK_BRIGHTNESS;
  auto copy = PictureCopy::of(*item, brighter);
  copy->setName("pickupBlink");
  copy->setBlendMode(rt::BlendMode::Add);
  copy->setAlpha(0);
  item->addChild(copy);
  std::weak_ptr<rt::Bitmap> weakCopy = copy;
  Transition::blink(copy, Duration::itemPickupBlink(), {{rt::TweenProp::Alpha, 1}}, 1, [weakCopy] {
    if (auto held = weakCopy.lock()) held->removeFromParent();
  });
}

void Inventory::stopItemTweens() {
  auto& tweens = rt::Runtime::get().tweens();
  for (const auto& item : _items) {
    tweens.cancelAll(item.get());
    // The pick-up blink runs on a copy that is a child of the item, so the children's tweens are
    // cancelled as well.
    for (const auto& child : item->children()) tweens.cancelAll(child.get());
  }
}

// ---------------------------------------------------------------- clicks and selection

void Inventory::listenTo(const SpritePtr& item) {
  std::erase_if(_listened, [](const auto& entry) { return entry.first.expired(); });
  // An item taken out and added again still has its listener; a second one would handle each click
  // twice.
  for (const auto& [weak, id] : _listened)
    if (weak.lock() == item) return;
  std::weak_ptr<bool> alive = _alive;
  InteractiveSprite* listened = item.get();  // the listener lives on the item itself
  auto id = item->addEventListener(rt::EventType::MOUSE_UP, [this, alive, listened](rt::Event&) {
    if (alive.expired()) return;
    auto held = std::dynamic_pointer_cast<InteractiveSprite>(listened->weak_from_this().lock());
    if (held) onItemMouseUp(held);
  });
  _listened.emplace_back(item, id);
}

void Inventory::forgetItemListeners() {
  for (const auto& [weak, id] : _listened)
    if (auto item = weak.lock()) item->removeEventListener(id);
  _listened.clear();
}

void Inventory::onItemMouseUp(const SpritePtr& item) {
  // An item taken out of the strip keeps its listener; it must not act from outside.
  if (!hasItem(item)) return;
  // A combination or trigger may end the room, which disposes of us and lets us go.
  auto keep = weak_from_this().lock();
  std::weak_ptr<bool> alive = _alive;
  InventoryEvent clicked(InventoryEvent::ITEM_CLICKED, item);
  dispatchEvent(clicked);
  if (alive.expired()) return;
  const SpritePtr previous = _selectedItem;
  setSelectedItem(item);
  if (alive.expired()) return;
  // Read again after the rules ran. With A selected, a click on B gives swap.A.B; a click on A
  // gives deselect.A, and so does a B that combines with A, since a combination leaves nothing
  // selected.
  const SpritePtr current = _selectedItem;
  if (previous && current) {
    announce("Inventory.swap." + previous->name() + "." + current->name());
    _textBox->setVisible(true);
  } else if (previous) {
    announce("Inventory.deselect." + previous->name());
    _textBox->setVisible(false);
  } else if (current) {
    announce("Inventory.select." + current->name());
    _textBox->setVisible(true);
  }
}

void Inventory::setSelectedItem(const SpritePtr& item) {
  const SpritePtr previous = _selectedItem;
  // Choosing the selected item again clears the selection, as does null.
  const SpritePtr next = item == previous ? nullptr : item;
  std::shared_ptr<Combination> combination;
  // The first definition that matches wins, so the order of defineCombination calls matters.
  for (const auto& candidate : _combinations) {
    if (candidate->checkCombination(next, previous)) {
      combination = candidate;
      break;
    }
  }
  auto triggerOf = [this](const SpritePtr& of) -> std::shared_ptr<Trigger> {
    if (!of) return nullptr;
    for (const auto& trigger : _triggers)
      if (trigger->item == of) return trigger;
    return nullptr;
  };
  // Shared pointers keep the trigger alive while its action runs, even if that disposes of the
  // inventory and clears _triggers.
  const auto nextTrigger = triggerOf(next);
  const auto previousTrigger = triggerOf(previous);
  // Set before any action runs, so code called from there sees the new selection.
  _selectedItem = next;
  // One branch runs at most: a combination shuts out triggers, and going from one trigger item to
  // another activates the new without deactivating the old.
  if (combination) {
    runCombination(*combination);
    _selectedItem = nullptr;
  } else if (nextTrigger) {
    nextTrigger->activate(*nextTrigger);
  } else if (previousTrigger) {
    previousTrigger->deactivate(*previousTrigger);
  }
  syncSelectionVisibility();
}

void Inventory::runCombination(const Combination& combination) {
  combination.action(combination);
}

void Inventory::syncSelectionVisibility() {
  const auto& under = _view->selectedItemBackgroundCollection;
  const auto& over = _view->selectedItemForegroundCollection;
  for (size_t i = 0; i < HIGHLIGHT_SLOTS; ++i) {
    // At most one slot is lit, and indexes past the last item are switched off; a seventh item has
    // no highlight.
    const bool lit = _selectedItem && i < _items.size() && _items[i] == _selectedItem;
    if (i < under.size()) under[i]->setEnabled(lit);
    if (i < over.size()) over[i]->setEnabled(lit);
  }
  placeNameBox();
}

// The box follows the selection to any slot, past the six that have a highlight.
void Inventory::placeNameBox() {
  // With nothing selected the box keeps its text and place; showing and hiding it is left to
  // onItemMouseUp and removeItem.
  if (!_selectedItem) return;
  auto found = std::find(_items.begin(), _items.end(), _selectedItem);
  if (found == _items.end()) return;
  const auto slot = static_cast<size_t>(found - _items.begin());
  const auto& names = itemsInfo();
  auto name = names.find(_selectedItem->_itemName);
  _textBox->setText(name != names.end() ? name->second : "");
  _textBox->setY(nameBoxY(slot));
  // Follows setText, as the width is that of the new label; a label 60 wide gives x = -60, so it
  // ends at x = 0.
  _textBox->setX(-_textBox->labelWidth());
}

// Uses the same lookup as placeNameBox, so the text prepared is the text later shown; items
// without an asset id or a known name are passed over.
void Inventory::prepareNames(const Sprites& items) {
  const auto& names = itemsInfo();
  for (const auto& item : items) {
    if (!item || item->_itemName.empty()) continue;
    auto name = names.find(item->_itemName);
    if (name != names.end()) TextBox::prepare(name->second);
  }
}

// ---------------------------------------------------------------- messages and steps

void Inventory::announce(const std::string& message) {
  GameplayEvent event(message);
  dispatchEvent(event);
}

void Inventory::passAnswer(const std::string& assetId) {
  _steps.markByAdd(assetId);
}

void Inventory::reAnswer(const std::string& assetId) {
  _steps.markByRemoval(assetId);
}

// ---------------------------------------------------------------- item names

const std::map<std::string, std::string>& Inventory::itemsInfo() {
  return Game::rooms().itemNames();
}

}  // namespace qg
