/*
 * Runs the strip of collected items: places them in vertical slots, lets a click select one, and
 * fires an action when a selection completes a combination or meets a trigger. _items holds the
 * order of the strip; slot positions, highlights and the name box are derived from it, so addItem
 * and removeItem end by laying out and syncing again. A click goes from the listener on the item
 * to onItemMouseUp and on to setSelectedItem, which picks what to run. Callbacks may dispose of
 * the inventory midway, so deferred code tests the _alive token before it touches any member.
 */
#include "escapes/Inventory.h"

#include <algorithm>

#include "core/Configuration.h"
#include "escapes/Game.h"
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

// Bounds the highlight loop alone; the strip may hold more items than this.
constexpr int HIGHLIGHT_SLOTS = 6;
constexpr double NAME_BOX_FIRST_Y = 165;
constexpr double NAME_BOX_PITCH = 83;
constexpr double NAME_BOX_OFFSET = 145;
// Above 1, so the copy drawn in blink() is brighter than the item: a colour channel of 100 becomes
// 150.
constexpr double BLINK_BRIGHTNESS = 1.5;

// The name box sits beside its slot; slot 0 is placed apart from the rule.
double nameBoxY(size_t slot) {
  // Slot 1 gives 83 * 1 + 145 = 228 and slot 2 gives 311; by the same rule slot 0 would give 145,
  // but it takes 165.
  return slot == 0 ? NAME_BOX_FIRST_Y : NAME_BOX_PITCH * slot + NAME_BOX_OFFSET;
}

}  // namespace

// Held by shared pointer, so that setSelectedItem can keep the one it is running even if the
// action clears _combinations.
struct Inventory::Combination {
  SpritePtr itemA;
  SpritePtr itemB;  // null: itemA alone fires the moment it is selected
  std::function<void(const Combination&)> action;

  // first is the new selection, second the one before it.
  bool checkCombination(const SpritePtr& first, const SpritePtr& second) const {
    // A null first means a deselection, which must not fire a single-item combination.
    if (!itemB) return first && itemA == first;
    if (!first || !second) return false;
    // For a pair A, B it does not matter which of the two was selected first.
    return (itemA == first && itemB == second) || (itemB == first && itemA == second);
  }
};

// activate runs when the item becomes the selection. deactivate runs when the item was the
// previous selection and the next one, if any, has no trigger of its own. A combination takes
// precedence over both.
struct Inventory::Trigger {
  SpritePtr item;
  std::function<void(const Trigger&)> activate;
  std::function<void(const Trigger&)> deactivate;
};

Inventory::Inventory() {
  setName("#inventory");
  _view = std::make_shared<InventoryView>();
  // Clicks have to reach the items inside the container, while the container itself takes none.
  _view->container->setMouseChildren(true);
  _view->container->setMouseEnabled(false);
  addChild(_view);
  _textBox = std::make_shared<TextBox>("");
  addChild(_textBox);
  // Stays hidden until onItemMouseUp finds a selection to name.
  _textBox->setVisible(false);
}

// Items can outlive the inventory and their listeners capture this. After dispose() the list is
// already empty and nothing is left to do.
Inventory::~Inventory() {
  forgetItemListeners();
}

void Inventory::dispose() {
  // Walks _items, so it has to come before the list is cleared.
  stopItemTweens();
  // From here on, delayed blinks and click listeners find their weak copy of the token expired and
  // return.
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
  // Both items leave before the result comes in, so a result that is itself one of the two is not
  // refused as a duplicate. With a null result addItem just logs a note, and the callback still
  // runs.
  combination->action = [this, resultItem, callback](const Combination& self) {
    // If this item is the selected one, removeItem calls setSelectedItem(nullptr) from inside the
    // running combination. No combination matches without a new selection, so it cannot fire
    // again.
    removeItem(self.itemA);
    if (self.itemB) removeItem(self.itemB);
    addItem(resultItem, false);
    Utility::execute(callback);
  };
  _combinations.push_back(combination);
}

// When an item is given two triggers, the one defined first is used, as setSelectedItem stops at
// the first hit.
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
  // The slot is what layoutSlots moves; the item keeps its place inside it. It also serves as the
  // item's click region.
  auto slot = std::make_shared<rt::Sprite>();
  slot->setName("#item");
  // The item takes clicks as a whole; its children, the blink copy among them, are no targets.
  item->setMouseChildren(false);
  _view->container->addChild(slot);
  slot->addChild(item);
  item->setHitArea(slot);
  listenTo(item);
  // Invisible until startAppearance brings it to 1, either by a fade or at the start of the blink.
  item->setAlpha(0);
  startAppearance(item, fromScene);
  // Has to precede layoutSlots and syncSelectionVisibility, which work from the list.
  _items.push_back(item);
  layoutSlots();
  syncSelectionVisibility();
  announce("Inventory.add." + item->name());
  passAnswer(item->_itemName);
}

// item must not refer to _selectedItem or to an entry of _items itself: both are changed here
// before item is used for the last time.
void Inventory::removeItem(const SpritePtr& item) {
  if (!item || !hasItem(item)) {
    rt::Log::write("removeItem(item). Item doesn't exist.");
    return;
  }
  // Going through setSelectedItem gives a trigger on this item its deactivate call while the item
  // is still listed.
  if (_selectedItem == item) setSelectedItem(nullptr);
  // The slot goes with the item still in it; nothing holds the slot then, so the item
  // ends in no container at all and has no click region left.
  item->setHitArea(nullptr);
  _items.erase(std::find(_items.begin(), _items.end(), item));
  if (auto* slot = item->parent()) _view->container->removeChild(slot);
  // Closes the gap. When the item of slot 0 goes, the one in slot 1 moves up, and its highlight
  // and name box have to follow in the next call.
  layoutSlots();
  syncSelectionVisibility();
  announce("Inventory.remove." + item->name());
  _textBox->setVisible(false);
  reAnswer(item->_itemName);
}

// Compares pointers, so two items with equal names are still different items. Null counts as not
// held.
bool Inventory::hasItem(const SpritePtr& item) const {
  return item && std::find(_items.begin(), _items.end(), item) != _items.end();
}

// Computes all positions anew from the list order instead of shifting them, so it can be called
// after any change. Slot 0 lies at itemStartOffset and each further slot adds one itemHeight.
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
  // Weak, so that a pending callback keeps neither the item nor the token alive; both are tested
  // before blink() is called.
  std::weak_ptr<InteractiveSprite> weak = item;
  std::weak_ptr<bool> alive = _alive;
  auto blinkLater = [this, weak, alive] {
    auto held = weak.lock();
    if (held && !alive.expired()) blink(held);
  };
  if (fromScene) {
    // The room's pick-up flight is under way meanwhile; the item shows when it lands.
    Transition::delay(Duration::itemPickup(), blinkLater, std::weak_ptr<const void>(_alive));
  } else {
    // Fades from the 0 set in addItem to 1 in the same time that the scene way waits, so both
    // reach the blink after itemPickup().
    Transition::to(item, Duration::itemPickup(), {{rt::TweenProp::Alpha, 1}}, blinkLater);
  }
}

// Flashes the item by laying a brightened picture of it on top: drawn once into a bitmap, added as
// a child in Add mode, blinked, then removed.
void Inventory::blink(const SpritePtr& item) {
  // After the wait of the scene way the alpha is still 0; after a fade it is already 1.
  item->setAlpha(1);
  rt::ColorTransform brighter;
  brighter.redMultiplier = brighter.greenMultiplier = brighter.blueMultiplier = BLINK_BRIGHTNESS;
  const int width = static_cast<int>(item->width());
  const int height = static_cast<int>(item->height());
  // Drawn before the copy is attached, so the picture does not contain the copy.
  auto pixels = rt::Runtime::get().rasterizer().draw(*item, width, height, brighter, true);
  auto copy = std::make_shared<rt::Bitmap>(pixels, true);
  copy->setName("pickupBlink");
  copy->setBlendMode(rt::BlendMode::Add);
  copy->setAlpha(0);
  item->addChild(copy);
  std::weak_ptr<rt::Bitmap> weakCopy = copy;
  // The copy starts at alpha 0 and is taken off when the blink ends, so repeated pick-ups do not
  // pile up children.
  Transition::blink(copy, Duration::itemPickupBlink(), {{rt::TweenProp::Alpha, 1}}, 1, [weakCopy] {
    if (auto held = weakCopy.lock()) held->removeFromParent();
  });
}

// The blink copy is a child with a tween of its own, so cancelling on the item alone would leave
// it running. Delays from startAppearance are not reached here; they end through the _alive token.
void Inventory::stopItemTweens() {
  auto& tweens = rt::Runtime::get().tweens();
  for (const auto& item : _items) {
    tweens.cancelAll(item.get());
    for (const auto& child : item->children()) tweens.cancelAll(child.get());
  }
}

// ---------------------------------------------------------------- clicks and selection

void Inventory::listenTo(const SpritePtr& item) {
  // Entries whose item is gone are dropped here, so the list does not grow with dead ones.
  std::erase_if(_listened, [](const auto& entry) { return entry.first.expired(); });
  // An item that was removed and given back still has its listener. A second one would handle a
  // click twice: the first call would select the item and the second deselect it.
  for (const auto& [weak, id] : _listened)
    if (weak.lock() == item) return;
  std::weak_ptr<bool> alive = _alive;
  InteractiveSprite* listened = item.get();  // the listener lives on the item itself
  auto id = item->addEventListener(rt::EventType::MOUSE_UP, [this, alive, listened](rt::Event&) {
    if (alive.expired()) return;
    // The raw pointer avoids an item that owns itself through its own listener. Locking it here
    // keeps the item alive for the length of the click.
    auto held = std::dynamic_pointer_cast<InteractiveSprite>(listened->weak_from_this().lock());
    if (held) onItemMouseUp(held);
  });
  _listened.emplace_back(item, id);
}

void Inventory::forgetItemListeners() {
  // An expired entry needs no call, since its listener went with the item.
  for (const auto& [weak, id] : _listened)
    if (auto item = weak.lock()) item->removeEventListener(id);
  _listened.clear();
}

void Inventory::onItemMouseUp(const SpritePtr& item) {
  // An item taken out of the strip keeps its listener; it must not act from outside.
  if (!hasItem(item)) return;
  // A combination or trigger may end the room, which disposes of us and lets us go.
  auto keep = weak_from_this().lock();
  // keep holds the memory, not the state: after a dispose() the object is still there but must do
  // nothing more, and the token tells that.
  std::weak_ptr<bool> alive = _alive;
  InventoryEvent clicked(InventoryEvent::ITEM_CLICKED, item);
  dispatchEvent(clicked);
  if (alive.expired()) return;
  // A copy, because setSelectedItem overwrites the member.
  const SpritePtr previous = _selectedItem;
  setSelectedItem(item);
  if (alive.expired()) return;
  // Read back instead of taken from item: a click on the item already selected, or a completed
  // combination, leaves null here.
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
  // Passing the current selection clears it, which is how a second click deselects.
  const SpritePtr next = item == previous ? nullptr : item;
  std::shared_ptr<Combination> combination;
  // The first match in order of definition wins. It runs after the loop, so an action that adds or
  // clears combinations does not disturb the iteration.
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
  // Shared pointers, so a callback that disposes of the inventory and clears _triggers does not
  // destroy the trigger it is running in.
  const auto nextTrigger = triggerOf(next);
  const auto previousTrigger = triggerOf(previous);
  // Set before the callbacks, so they see the new selection and removeItem can tell whether it
  // takes out the selected item.
  _selectedItem = next;
  // At most one branch runs: a combination outranks the triggers, and an activation outranks the
  // deactivation of the item left behind.
  if (combination) {
    runCombination(*combination);
    // The combination uses up the selection, even if its action took neither item out.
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

// Highlights belong to slot numbers, not to items. If the selected item stands at 2 and the item
// at 0 is removed, highlight 2 must go out and highlight 1 come on.
void Inventory::syncSelectionVisibility() {
  const auto& under = _view->selectedItemBackgroundCollection;
  const auto& over = _view->selectedItemForegroundCollection;
  for (size_t i = 0; i < HIGHLIGHT_SLOTS; ++i) {
    const bool lit = _selectedItem && i < _items.size() && _items[i] == _selectedItem;
    // The two collections are bounded separately, as either may hold fewer than six sprites.
    if (i < under.size()) under[i]->setEnabled(lit);
    if (i < over.size()) over[i]->setEnabled(lit);
  }
  placeNameBox();
}

// The box follows the selection to any slot, past the six that have a highlight.
void Inventory::placeNameBox() {
  // Without a selection the old text and place stay; showing and hiding the box is left to
  // onItemMouseUp and removeItem.
  if (!_selectedItem) return;
  auto found = std::find(_items.begin(), _items.end(), _selectedItem);
  if (found == _items.end()) return;
  const auto slot = static_cast<size_t>(found - _items.begin());
  const auto& names = itemsInfo();
  auto name = names.find(_selectedItem->_itemName);
  // An id that the table lacks gives an empty name.
  _textBox->setText(name != names.end() ? name->second : "");
  _textBox->setY(nameBoxY(slot));
  // Comes after setText, so that the width is that of the new name. The label ends at x 0, and a
  // longer name reaches further left.
  _textBox->setX(-_textBox->labelWidth());
}

// ---------------------------------------------------------------- messages and steps

void Inventory::announce(const std::string& message) {
  GameplayEvent event(message);
  dispatchEvent(event);
}

// Counterpart of reAnswer: an item given back to the strip is marked as removed and then as added
// again.
void Inventory::passAnswer(const std::string& assetId) {
  Game::markByAdd(assetId);
}

void Inventory::reAnswer(const std::string& assetId) {
  Game::markByRemoval(assetId);
}

// ---------------------------------------------------------------- item names

// Every item of the sixteen items sheets, by asset id. The names are the same in every
// language: they are not language lines.
const std::map<std::string, std::string>& Inventory::itemsInfo() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. A key has to equal the item's _itemName exactly. Several ids may share a name, as the
  // three buckets of Room1Items do.
  static const std::map<std::string, std::string> names = {
      {"Room1Items_bucket", "铁桶"},
      {"Room1Items_bucketFilled", "铁桶"},
      {"Room1Items_bucketRope", "铁桶"},
      {"Room1Items_rope", "绳子"},
      {"Room1Items_saddle", "马鞍"},
      {"Room2Items_pliers", "钳子"},
      {"Room2Items_scope", "望远镜"},
      {"Room2Items_arrow", "箭"},
      {"Room2Items_bow", "弓"},
      {"Room2Items_bowAndArrow", "弓箭"},
      {"Room3Items_gear", "指针"},
      {"Room3Items_key", "钥匙"},
      {"Room3Items_letter", "信封"},
      {"Room3Items_letterOpened", "信封"},
      {"Room3Items_letterOpener", "小刀"},
      {"Room4Items_barrel", "铁杆"},
      {"Room4Items_barrelRope", "套杆"},
      {"Room4Items_book", "绿皮书"},
      {"Room4Items_glowStone", "绿宝石"},
      {"Room4Items_gun", "枪"},
      {"Room4Items_gunFixed", "枪"},
      {"Room4Items_key", "钥匙"},
      {"Room4Items_windingKey", "钥匙"},
      {"Room4Items_knife", "小刀"},
      {"Room4Items_musket", "长枪"},
      {"Room4Items_rope", "绳子"},
      {"Room4Items_trigger", "扳机"},
      {"Room5Items_keyPart1", "半圆"},
      {"Room5Items_keyPart2", "半圆"},
      {"Room5Items_paper", "卷轴"},
      {"Room5Items_pick", "刀身"},
      {"Room5Items_screwdriver", "小刀"},
      {"Room5Items_candle", "蜡烛"},
      {"Room5Items_circle", "钥匙"},
      {"Room5Items_key", "钥匙"},
      {"Room5Items_handle", "刀柄"},
      {"Room6Items_nuts", "核桃"},
      {"Room6Items_ribbon", "绳子"},
      {"Room6Items_slingshot", "弹弓"},
      {"Room6Items_slingshotLoaded", "弹弓"},
      {"Room6Items_tweezers", "夹子"},
      {"Room6Items_corkscrew", "开瓶器"},
      {"Room6Items_fork", "叉子"},
      {"Room6Items_glass", "杯子"},
      {"Room6Items_key", "钥匙"},
      {"Room6Items_knife", "小刀"},
      {"Room6Items_ladders", "梯子"},
      {"Room7Items_crowbar", "铁棍"},
      {"Room7Items_dynamite", "炸药"},
      {"Room7Items_ladderPiece1", "木棍"},
      {"Room7Items_ladderPiece2", "木棍"},
      {"Room7Items_ladderPiece3", "木棍"},
      {"Room7Items_lantern", "油灯"},
      {"Room7Items_scroll", "卷轴"},
      {"Room8Items_bread", "面包"},
      {"Room8Items_bricks", "砖块"},
      {"Room8Items_hammer", "锤子"},
      {"Room8Items_hammerHead", "铁块"},
      {"Room8Items_hammerHilt", "棍子"},
      {"Room8Items_key", "钥匙"},
      {"Room8Items_plank", "木板"},
      {"Room8Items_scroll", "卷轴"},
      {"Room9Items_blower", "鼓风机"},
      {"Room9Items_bowl", "药杵"},
      {"Room9Items_bowlFeather", "药杵"},
      {"Room9Items_bowlMagicZoom", "药杵"},
      {"Room9Items_bowlRatFeather", "药杵"},
      {"Room9Items_feather", "羽毛"},
      {"Room9Items_fullGlass", "杯子"},
      {"Room9Items_key", "钥匙"},
      {"Room9Items_logs", "木块"},
      {"Room9Items_ratTail", "马尾辫"},
      {"Room9Items_rock", "打火石"},
      {"Room9Items_rockTwo", "打火石"},
      {"Room9Items_spark", "打火石"},
      {"Room10Items_matchstick", "火柴"},
      {"Room10Items_matchstickBurned", "火柴"},
      {"Room10Items_needle", "缝衣针"},
      {"Room10Items_thread", "线圈"},
      {"Room10Items_twig", "牙签"},
      {"Room11Items_axe", "铁棍"},
      {"Room11Items_coin", "硬币"},
      {"Room11Items_crown", "皇冠"},
      {"Room11Items_hammer", "铁锤"},
      {"Room11Items_lever", "开关"},
      {"Room11Items_minigamesloot", "方块"},
      {"Room11Items_torch", "火把"},
      {"Room11Items_torchFire", "火把"},
      {"Room12Items_bowl", "碗"},
      {"Room12Items_dirtyfeather", "羽毛"},
      {"Room12Items_feather", "羽毛"},
      {"Room12Items_key", "钥匙"},
      {"Room12Items_lightedMatch", "火柴"},
      {"Room12Items_match", "火柴"},
      {"Room12Items_matchbox", "火柴盒"},
      {"Room12Items_pieces", "碎片"},
      {"Room12Items_sheet", "卷轴"},
      {"Room13Items_brush", "刷子"},
      {"Room13Items_components", "方块"},
      {"Room13Items_crowbar", "铁棍"},
      {"Room13Items_key", "钥匙"},
      {"Room13Items_knife", "小刀"},
      {"Room13Items_leather", "桌布"},
      {"Room13Items_meat", "肉块"},
      {"Room13Items_note", "书本"},
      {"Room13Items_saw", "锯子"},
      {"Room13Items_shield", "齿轮"},
      {"Room13Items_acid", "灯油"},
      {"Room14Items_arrow", "箭"},
      {"Room14Items_bow", "弓"},
      {"Room14Items_bowAndArrow", "弓箭"},
      {"Room14Items_bushPot", "三角块"},
      {"Room14Items_pincers", "钳子"},
      {"Room14Items_planet1", "星球"},
      {"Room14Items_planet2", "星球"},
      {"Room14Items_ruber", "抹布"},
      {"Room14Items_scope", "镜片"},
      {"Room14Items_sissors", "剪刀"},
      {"Room15Items_blueKey", "蓝宝石"},
      {"Room15Items_finalPuzzleHint", "卷轴"},
      {"Room15Items_greenKey", "绿宝石"},
      {"Room15Items_hook", "鱼钩"},
      {"Room15Items_hookStaff", "挂钩"},
      {"Room15Items_lock", "密码器"},
      {"Room15Items_missingPiece", "正方块"},
      {"Room15Items_redKey", "红宝石"},
      {"Room15Items_ringer", "铃铛"},
      {"Room15Items_staff", "棍子"},
      {"Room15Items_torch", "火把"},
      {"Room15Items_worldList", "纸条"},
      {"RoomSpecial1Items_bucket", "铁桶"},
      {"RoomSpecial1Items_moldBucket", "铁桶"},
      {"RoomSpecial1Items_moldBucketLava", "铁桶"},
      {"RoomSpecial1Items_newCog", "铁桶"},
      {"RoomSpecial1Items_chisel", "铲子"},
      {"RoomSpecial1Items_clay", "石块"},
      {"RoomSpecial1Items_cog", "齿轮"},
      {"RoomSpecial1Items_cogs", "双齿轮"},
      {"RoomSpecial1Items_key", "钥匙"},
      {"RoomSpecial1Items_kiteFixed", "滑翔伞"},
      {"RoomSpecial1Items_kiteFrame", "滑翔伞"},
      {"RoomSpecial1Items_knife", "小刀"},
      {"RoomSpecial1Items_leather", "帆布"},
      {"RoomSpecial1Items_leatherCut", "帆布"},
      {"RoomSpecial1Items_lever", "操作杆"},
      {"RoomSpecial1Items_mold", "齿轮模"},
      {"RoomSpecial1Items_needleAndThread", "针线"},
      {"RoomSpecial1Items_note", "纸条"},
      {"RoomSpecial1Items_pin", "大头针"},
      {"RoomSpecial1Items_shovel", "铁锹"},
      {"RoomSpecial1Items_stone", "石板"},
      {"RoomSpecial1Items_sword", "剑"},
      {"RoomSpecial1Items_thread", "线圈"},
  };
  return names;
}

}  // namespace qg
