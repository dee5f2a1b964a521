#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "escapes/EngineTypes.h"
#include "escapes/Game.h"
#include "runtime/Sprite.h"
#include "util/Callbacks.h"

namespace qg {

class InventoryView;
class TextBox;

// The vertical strip of picked-up items at the right of a room. Dispatches
// "itemClicked" (InventoryEvent) before a click changes the selection, and gameplay
// messages ("Inventory.add." + name and the others) for every change.
class Inventory : public rt::Sprite {
 public:
  // Items entering and leaving mark their walkthrough steps in `steps`.
  explicit Inventory(StepMarks& steps = Game::steps());
  ~Inventory() override;

  void defineCombination(const SpritePtr& itemA, const SpritePtr& itemB, const SpritePtr& resultItem,
                         Action callback = nullptr);
  void defineTrigger(const SpritePtr& item, Action activate, Action deactivate);
  void addItem(const SpritePtr& item, bool fromScene = true);
  // Measures the names of these items now, so that selecting one later is quick.
  static void prepareNames(const Sprites& items);
  void removeItem(const SpritePtr& item);
  SpritePtr selectedItem() const { return _selectedItem; }
  // Applies the selection rules (combinations, triggers).
  void setSelectedItem(const SpritePtr& item);
  bool hasItem(const SpritePtr& item) const;
  const Sprites& items() const { return _items; }
  const std::shared_ptr<InventoryView>& view() const { return _view; }
  const std::shared_ptr<TextBox>& textBox() const { return _textBox; }

  // Asset id -> the name the name box shows.
  static const std::map<std::string, std::string>& itemsInfo();

  // Stop everything this inventory scheduled (the room is going away).
  void dispose() override;

 private:
  struct Combination;
  struct Trigger;
  void onItemMouseUp(const SpritePtr& item);
  void layoutSlots();
  void syncSelectionVisibility();
  void blink(const SpritePtr& item);
  void passAnswer(const std::string& assetId);
  void reAnswer(const std::string& assetId);
  void announce(const std::string& message);
  void listenTo(const SpritePtr& item);
  void startAppearance(const SpritePtr& item, bool fromScene);
  void runCombination(const Combination& combination);
  void placeNameBox();
  void stopItemTweens();
  void forgetItemListeners();

  StepMarks& _steps;
  Sprites _items;
  SpritePtr _selectedItem;
  std::vector<std::shared_ptr<Combination>> _combinations;
  std::vector<std::shared_ptr<Trigger>> _triggers;
  std::shared_ptr<InventoryView> _view;
  std::shared_ptr<TextBox> _textBox;
  // The items that carry our mouse-up listener (one each, however often added).
  std::vector<std::pair<std::weak_ptr<InteractiveSprite>, rt::ListenerId>> _listened;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
