/*
 * Gives the inventory tests a strip, a sheet of items to put into it, and a log in which messages
 * and clicks appear in the order they were raised. SetUp builds the set through fresh(), and a
 * test that loops over cases calls fresh() again for each one. Because messages and clicks share
 * one log, comparing it with a list checks their relative order as well as their content.
 */
#pragma once
// The inventory tests' strip and items sheets: a fresh, empty strip whose messages and
// clicks are written to a log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "escapes/Inventory.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "escapes/objects/InventoryView.h"
#include "export/Document.h"
#include "support/EngineTest.h"

namespace qg::test {

class Room2Items : public Document {
 public:
  Room2Items() : Document("Room2Items", nullptr) {}
  SpritePtr pliers = picture("pliers").size(70, 60).interactive();
  SpritePtr scope = picture("scope").size(70, 60).interactive();
  SpritePtr arrow = picture("arrow").size(70, 60).interactive();
  SpritePtr bow = picture("bow").size(70, 60).interactive();
  SpritePtr bowAndArrow = picture("bowAndArrow").size(70, 60).interactive();
};

class Room4Items : public Document {
 public:
  Room4Items() : Document("Room4Items", nullptr) {}
  SpritePtr gun = picture("gun").interactive();
  SpritePtr rope = picture("rope").interactive();
  SpritePtr glowStone = picture("glowStone").interactive();
  SpritePtr musket = picture("musket").interactive();
  SpritePtr trigger = picture("trigger").interactive();
  SpritePtr barrel = picture("barrel").interactive();
  SpritePtr book = picture("book").interactive();
  SpritePtr knife = picture("knife").interactive();
};

class InventoryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fresh();
  }

  // A new, empty strip and a new items sheet, every message and click written to log.
  void fresh() {
    // The listeners belong to this one strip, so replacing it means registering them again. They
    // write to the fixture's log, which outlives the strip.
    inventory = std::make_shared<Inventory>();
    items = std::make_shared<Room2Items>();
    log.clear();
    inventory->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](rt::Event& e) {
      log.push_back(static_cast<GameplayEvent&>(e).message);
    });
    inventory->addEventListener(InventoryEvent::ITEM_CLICKED, [this](rt::Event& e) {
      log.push_back("itemClicked." + static_cast<InventoryEvent&>(e).item->name());
    });
  }

  // Looks the item up by name in the sheet, which still finds it after it has moved into the strip
  // or been detached.
  SpritePtr item(const std::string& name) const { return items->object(name); }
  Action note(const std::string& text) {
    return [this, text] { log.push_back(text); };
  }
  static void clickItem(const SpritePtr& it) { click(it); }
  std::string selectedName() const {
    return inventory->selectedItem() ? inventory->selectedItem()->name() : "";
  }
  // A slot counts as lit only when the highlight under the item and the one over it are both on.
  // There are six of each, so slot must be 0 to 5.
  bool lit(size_t slot) const {
    return inventory->view()->selectedItemBackgroundCollection[slot]->enabled() &&
           inventory->view()->selectedItemForegroundCollection[slot]->enabled();
  }

  std::shared_ptr<Inventory> inventory;
  std::shared_ptr<Room2Items> items;
  std::vector<std::string> log;
};

}  // namespace qg::test
