// The inventory strip: adding and removing, the selection rules with combinations and
// triggers, the order of its messages, slot layout and the item-name box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Configuration.h"
#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/InventoryFixture.h"
#include "escapes/RoomRegistry.h"
#include "escapes/StepMarks.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "escapes/objects/InventoryView.h"
#include "escapes/objects/TextBox.h"
#include "export/Document.h"
#include "support/EngineTest.h"
#include "util/Transition.h"

namespace {

using qg::Inventory;
using qg::SpritePtr;
using qg::test::InventoryTest;
using qg::test::Room4Items;

// ---------------------------------------------------------------- selection rules

struct SelectionCase {
  // Shown by SCOPED_TRACE when the case fails.
  const char* name;
  // Takes the base fixture because InventorySelectionTest is declared further down; the cases cast
  // back to it. A null function means the case needs no combinations or triggers.
  std::function<void(InventoryTest&)> define;
  std::vector<std::string> clicks;    // the last one is the click under test
  std::vector<std::string> expected;  // what the last click raised, in order
  std::string selectedAfter;          // "" for none
};

// Adds short forms for defining rules whose callbacks write to the log, so that a callback's place
// among the strip's own messages can be compared.
class InventorySelectionTest : public InventoryTest {
 public:
  // A null b defines a combination of one item, which fires when that item is clicked, with or
  // without another one selected.
  void combine(const char* a, const char* b, const char* result, const char* said = "combined") {
    inventory->defineCombination(item(a), b ? item(b) : nullptr, item(result), note(said));
  }
  // Without withDeactivate the trigger gets a null callback for deselection.
  void trigger(const char* it, bool withDeactivate = true) {
    inventory->defineTrigger(item(it), note(std::string("activate.") + it),
                             withDeactivate ? note(std::string("deactivate.") + it) : nullptr);
  }
  // The trigger a zoom lends an item with: the item leaves the strip on selection.
  void lend(const char* it) {
    SpritePtr lent = item(it);
    inventory->defineTrigger(
        lent,
        [this, lent] {
          log.push_back("lend." + lent->name());
          inventory->removeItem(lent);
        },
        nullptr);
  }
};

TEST_F(InventorySelectionTest, FollowsTheSelectionRules) {
  using T = InventorySelectionTest;
  // In a pair, the parts are removed in the order of the definition, not of the clicks: with bow
  // and arrow defined, clicking arrow then bow still removes the bow first. The result is added
  // next, then the callback runs, and last comes the deselect message, which names the item
  // selected before the click even though it has already left the strip. A single-item combination
  // raises that last message only if another item was selected. A lent item ends with nothing
  // selected and raises neither select nor swap.
  const std::vector<SelectionCase> cases = {
      {"select", nullptr, {"bow"}, {"itemClicked.bow", "Inventory.select.bow"}, "bow"},
      {"deselect the selected", nullptr, {"bow", "bow"}, {"itemClicked.bow", "Inventory.deselect.bow"}, ""},
      {"swap", nullptr, {"bow", "scope"}, {"itemClicked.scope", "Inventory.swap.bow.scope"}, "scope"},
      {"pair, second one clicked",
       [](InventoryTest& t) { static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow"); },
       {"bow", "arrow"},
       {"itemClicked.arrow", "Inventory.remove.bow", "Inventory.remove.arrow", "Inventory.add.bowAndArrow",
        "combined", "Inventory.deselect.bow"},
       ""},
      {"pair, either order",
       [](InventoryTest& t) { static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow"); },
       {"arrow", "bow"},
       {"itemClicked.bow", "Inventory.remove.bow", "Inventory.remove.arrow", "Inventory.add.bowAndArrow",
        "combined", "Inventory.deselect.arrow"},
       ""},
      {"a pair needs both selected",
       [](InventoryTest& t) { static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow"); },
       {"arrow"},
       {"itemClicked.arrow", "Inventory.select.arrow"},
       "arrow"},
      {"a pair never fires on a deselection",
       [](InventoryTest& t) { static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow"); },
       {"bow", "bow"},
       {"itemClicked.bow", "Inventory.deselect.bow"},
       ""},
      {"the first defined pair wins",
       [](InventoryTest& t) {
         // Both definitions name the same two items in opposite order, so either would match; only
         // the callback of the first may run.
         static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow", "first");
         static_cast<T&>(t).combine("arrow", "bow", "bowAndArrow", "second");
       },
       {"bow", "arrow"},
       {"itemClicked.arrow", "Inventory.remove.bow", "Inventory.remove.arrow", "Inventory.add.bowAndArrow",
        "first", "Inventory.deselect.bow"},
       ""},
      {"one item alone, nothing selected",
       [](InventoryTest& t) { static_cast<T&>(t).combine("pliers", nullptr, "bowAndArrow"); },
       {"pliers"},
       {"itemClicked.pliers", "Inventory.remove.pliers", "Inventory.add.bowAndArrow", "combined"},
       ""},
      {"one item alone, another selected",
       [](InventoryTest& t) { static_cast<T&>(t).combine("pliers", nullptr, "bowAndArrow"); },
       {"bow", "pliers"},
       {"itemClicked.pliers", "Inventory.remove.pliers", "Inventory.add.bowAndArrow", "combined",
        "Inventory.deselect.bow"},
       ""},
      {"trigger on selection",
       [](InventoryTest& t) { static_cast<T&>(t).trigger("bow"); },
       {"bow"},
       {"itemClicked.bow", "activate.bow", "Inventory.select.bow"},
       "bow"},
      {"trigger on deselection",
       [](InventoryTest& t) { static_cast<T&>(t).trigger("bow"); },
       {"bow", "bow"},
       {"itemClicked.bow", "deactivate.bow", "Inventory.deselect.bow"},
       ""},
      {"trigger to trigger runs only the new activate",
       [](InventoryTest& t) {
         // With triggers on both items, moving from bow to arrow skips deactivate.bow. The next
         // case has no trigger on the new item, and there the old one is deactivated.
         static_cast<T&>(t).trigger("bow");
         static_cast<T&>(t).trigger("arrow");
       },
       {"bow", "arrow"},
       {"itemClicked.arrow", "activate.arrow", "Inventory.swap.bow.arrow"},
       "arrow"},
      {"trigger to a plain item deactivates",
       [](InventoryTest& t) { static_cast<T&>(t).trigger("bow"); },
       {"bow", "scope"},
       {"itemClicked.scope", "deactivate.bow", "Inventory.swap.bow.scope"},
       "scope"},
      {"a combination runs no trigger of the items as such",
       [](InventoryTest& t) {
         // The bow was selected and has a deactivate callback, yet removing it as part of the pair
         // leaves that callback silent.
         static_cast<T&>(t).trigger("bow");
         static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow");
       },
       {"bow", "arrow"},
       {"itemClicked.arrow", "Inventory.remove.bow", "Inventory.remove.arrow", "Inventory.add.bowAndArrow",
        "combined", "Inventory.deselect.bow"},
       ""},
      {"a combination's removal of the selection deactivates it",
       [](InventoryTest& t) {
         // The clicked arrow already counts as the selection when the combination takes it out, so
         // its deactivate callback runs just before its remove message. Its activate callback does
         // not run.
         static_cast<T&>(t).trigger("arrow");
         static_cast<T&>(t).combine("bow", "arrow", "bowAndArrow");
       },
       {"bow", "arrow"},
       {"itemClicked.arrow", "Inventory.remove.bow", "deactivate.arrow", "Inventory.remove.arrow",
        "Inventory.add.bowAndArrow", "combined", "Inventory.deselect.bow"},
       ""},
      {"lent item, nothing selected",
       [](InventoryTest& t) { static_cast<T&>(t).lend("scope"); },
       {"scope"},
       {"itemClicked.scope", "lend.scope", "Inventory.remove.scope"},
       ""},
      {"lent item, another selected",
       [](InventoryTest& t) { static_cast<T&>(t).lend("scope"); },
       {"bow", "scope"},
       {"itemClicked.scope", "lend.scope", "Inventory.remove.scope", "Inventory.deselect.bow"},
       ""},
  };
  // Selections and definitions would carry over between cases, so each one starts from a new strip
  // holding the same four items.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    for (const char* name : {"pliers", "scope", "arrow", "bow"}) inventory->addItem(item(name), false);
    if (c.define) c.define(*this);
    // Runs the clicks that lead up to the tested one. A case needs at least one click, as back()
    // is read below.
    for (size_t i = 0; i + 1 < c.clicks.size(); ++i) clickItem(item(c.clicks[i]));
    // Drops the messages of the setup, such as the four additions, so that only the last click is
    // compared.
    log.clear();
    clickItem(item(c.clicks.back()));
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(selectedName(), c.selectedAfter);
  }
}

// A listener to ITEM_CLICKED can still see the old selection; here that is none, although the
// click goes on to select the bow.
TEST_F(InventoryTest, TheClickIsReportedBeforeTheSelectionChanges) {
  inventory->addItem(item("bow"), false);
  // A start value that no selection gives, so a listener that was not called fails the test as
  // well.
  std::string selectedWhenReported = "unheard";
  inventory->addEventListener(qg::InventoryEvent::ITEM_CLICKED,
                              [&](rt::Event&) { selectedWhenReported = selectedName(); });
  clickItem(item("bow"));
  EXPECT_EQ(selectedWhenReported, "");
  EXPECT_EQ(selectedName(), "bow");
}

TEST_F(InventoryTest, WritingTheSelectionAnnouncesNothingAndLeavesTheNameBoxAlone) {
  inventory->addItem(item("bow"), false);
  log.clear();
  // Setting the selection directly lights the slot, but it skips the messages and the name box
  // that a click would bring.
  inventory->setSelectedItem(item("bow"));
  EXPECT_EQ(selectedName(), "bow");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(inventory->textBox()->visible());
  EXPECT_TRUE(lit(0));
}

// ---------------------------------------------------------------- adding and removing

TEST_F(InventoryTest, AddingPutsTheItemIntoANewLastSlotAndAnnouncesIt) {
  inventory->addItem(item("scope"), false);
  inventory->addItem(item("bow"), false);
  EXPECT_EQ(log, (std::vector<std::string>{"Inventory.add.scope", "Inventory.add.bow"}));
  ASSERT_EQ(inventory->items().size(), 2u);
  // Each item gets a slot sprite of its own inside the container. The slot is also the item's hit
  // area, so a click anywhere on the slot counts as a click on the item.
  auto* slot = item("bow")->parent();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->name(), "#item");
  EXPECT_EQ(slot->parent(), inventory->view()->container.get());
  EXPECT_EQ(item("bow")->hitArea().get(), slot);
  EXPECT_FALSE(item("bow")->mouseChildren());
  // Five items were on the sheet and two have moved to the strip.
  EXPECT_EQ(items->numChildren(), 3) << "the items left their sheet";
  EXPECT_TRUE(inventory->hasItem(item("bow")));
  EXPECT_FALSE(inventory->hasItem(item("arrow")));
}

TEST_F(InventoryTest, AnItemAlreadyInTheStripIsNotAddedTwice) {
  inventory->addItem(item("bow"), false);
  // The second call asks for the pick-up appearance, to show that the flag makes no difference for
  // an item that is already there.
  inventory->addItem(item("bow"), true);
  EXPECT_EQ(log, (std::vector<std::string>{"Inventory.add.bow"}));
  EXPECT_EQ(inventory->items().size(), 1u);
  EXPECT_EQ(inventory->view()->container->numChildren(), 1) << "no empty slot left behind";
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): addItem(item). Item is already in the inventory: bow"));
}

TEST_F(InventoryTest, RemovingAnItemNotInTheStripOnlyLogs) {
  inventory->addItem(item("bow"), false);
  clickItem(item("bow"));
  log.clear();
  // Another item is selected with its name box open, so this also shows that a failed removal
  // leaves selection and box as they were.
  inventory->removeItem(item("arrow"));
  EXPECT_TRUE(rt::Log::contains("removeItem(item). Item doesn't exist."));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(inventory->textBox()->visible());
  EXPECT_EQ(selectedName(), "bow");
}

TEST_F(InventoryTest, ARemovedItemIgnoresClicksUntilItIsAddedAgain) {
  inventory->addItem(item("bow"), false);
  // Removal has to undo what adding set up: the slot as parent, the slot as hit area, and the
  // click listener. A listener left behind would report each click twice once the item is back,
  // which the last expectation would catch.
  inventory->removeItem(item("bow"));
  EXPECT_EQ(item("bow")->parent(), nullptr) << "detached, not back in its sheet";
  EXPECT_FALSE(item("bow")->hitArea());
  log.clear();
  clickItem(item("bow"));
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(selectedName(), "");

  inventory->addItem(item("bow"), false);
  log.clear();
  clickItem(item("bow"));
  EXPECT_EQ(log, (std::vector<std::string>{"itemClicked.bow", "Inventory.select.bow"}))
      << "one listener only";
}

TEST_F(InventoryTest, RemovingTheSelectionClearsItAndHidesTheNameBox) {
  // The null first callback shows that a trigger may react to deselection alone.
  inventory->defineTrigger(item("bow"), nullptr, note("deactivate.bow"));
  inventory->addItem(item("bow"), false);
  clickItem(item("bow"));
  log.clear();
  inventory->removeItem(item("bow"));
  // The deactivate callback runs before the removal is announced.
  EXPECT_EQ(log, (std::vector<std::string>{"deactivate.bow", "Inventory.remove.bow"}));
  EXPECT_EQ(selectedName(), "");
  EXPECT_FALSE(inventory->textBox()->visible());
  EXPECT_FALSE(lit(0));
}

// ---------------------------------------------------------------- slots and the name box

TEST_F(InventoryTest, SlotsStackDownTheStripAndCloseUpAtOnceOnARemoval) {
  // The strip holds more items than it has highlights: seven against six. Only the first two slots
  // are asked for their lighting here.
  Room4Items more;
  const std::vector<SpritePtr> all = {more.gun,     more.rope,   more.glowStone, more.musket,
                                      more.trigger, more.barrel, more.book};
  for (const auto& it : all) inventory->addItem(it, false);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->parent()->x(), 0);
    // Slots are 84 apart from 119 down, so the second is at 203 and the seventh at 119 + 84 * 6 =
    // 623.
    EXPECT_EQ(all[i]->parent()->y(), 119 + 84.0 * i) << "slot " << i;
  }
  clickItem(more.rope);
  EXPECT_TRUE(lit(1));
  inventory->removeItem(more.gun);
  // Each remaining item moves up by one slot: the rope goes from 203 to 119. No time is advanced,
  // so the move may not be animated.
  for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i]->parent()->y(), 119 + 84.0 * (i - 1));
  EXPECT_TRUE(lit(0)) << "the highlight follows the selection to its new slot";
  EXPECT_FALSE(lit(1));
  EXPECT_EQ(inventory->textBox()->y(), 165);
  EXPECT_FALSE(inventory->textBox()->visible()) << "a removal hides the name box";
}

// The order of children is the drawing order: the strip's view lies under the name box, and within
// the view the items' container lies between the under and over highlights.
TEST_F(InventoryTest, IsTheViewUnderTheHiddenNameBox) {
  EXPECT_EQ(inventory->name(), "#inventory");
  ASSERT_EQ(inventory->numChildren(), 2);
  EXPECT_EQ(inventory->getChildAt(0), inventory->view());
  EXPECT_EQ(inventory->getChildAt(1), inventory->textBox());
  EXPECT_FALSE(inventory->textBox()->visible());
  const auto& view = *inventory->view();
  EXPECT_TRUE(view.container->mouseChildren());
  // The container takes no clicks itself but passes them to its children, which leaves the items
  // clickable while the decoration around them is not.
  EXPECT_FALSE(view.container->mouseEnabled());
  // The highlights are listed from 6 down to 1, while the collections checked below start with the
  // topmost slot.
  const std::vector<std::string> order = {"background",
                                          "selectedItemBackground6",
                                          "selectedItemBackground5",
                                          "selectedItemBackground4",
                                          "selectedItemBackground3",
                                          "selectedItemBackground2",
                                          "selectedItemBackground1",
                                          "container",
                                          "foregroundWithMergedCorners",
                                          "selectedItemForeground6",
                                          "selectedItemForeground5",
                                          "selectedItemForeground4",
                                          "selectedItemForeground3",
                                          "selectedItemForeground2",
                                          "selectedItemForeground1"};
  ASSERT_EQ(view.allObjects().size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(view.allObjects()[i]->name(), order[i]);
    EXPECT_EQ(view.allObjects()[i]->index, static_cast<int>(i));
    EXPECT_FALSE(view.allObjects()[i]->mouseEnabled());
  }
  // The highlights have their own measured places and do not follow the 84 step of the slots: the
  // sixth slot is at 119 + 84 * 5 = 539, its highlights at 534 and 536. Computing these values
  // from the slot number would give wrong ones.
  const double underY[] = {119, 202, 285, 369, 453, 534};
  const double overY[] = {120, 203, 287, 370, 453, 536};
  ASSERT_EQ(view.selectedItemBackgroundCollection.size(), 6u);
  ASSERT_EQ(view.selectedItemForegroundCollection.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(view.selectedItemBackgroundCollection[i]->y(), underY[i]);
    EXPECT_EQ(view.selectedItemForegroundCollection[i]->y(), overY[i]);
    EXPECT_FALSE(view.selectedItemBackgroundCollection[i]->enabled());
  }
  EXPECT_EQ(view.foregroundWithMergedCorners->y(), 117);
  EXPECT_GT(view.background->width(), 0);
}

// ---------------------------------------------------------------- appearance

TEST_F(InventoryTest, APickUpShowsAfterTheFlightAndBlinksOnce) {
  // The second argument marks a pick-up: the item stays transparent at first, then turns opaque in
  // one go between 450 and 550 ms, without a fade.
  inventory->addItem(item("bow"), true);
  const auto& bow = *item("bow");
  EXPECT_EQ(bow.alpha(), 0);
  runtime().advance(450);
  EXPECT_EQ(bow.alpha(), 0) << "still under way";
  runtime().advance(100);
  EXPECT_EQ(bow.alpha(), 1);
  // The blink is a copy laid over the item as its child and blended additively, so the item itself
  // keeps its alpha of 1.
  auto copy = bow.getChildByName("pickupBlink");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->blendMode(), rt::BlendMode::Add);
  double brightest = 0;
  // Samples the copy every 20 ms for at most 40 * 20 = 800 ms and stops once it has been taken
  // off. The brightest sample is kept because the exact frame of the peak is not fixed.
  for (int frame = 0; frame < 40 && copy->parent(); ++frame) {
    runtime().advance(20);
    brightest = std::max(brightest, copy->alpha());
  }
  EXPECT_GT(brightest, 0.9);
  EXPECT_FALSE(bow.getChildByName("pickupBlink")) << "taken off after one blink, 0.8 s";
}

TEST_F(InventoryTest, ACombinationResultFadesIn) {
  // Without the pick-up flag there is no delay: the item is part way through its fade at 250 ms
  // and has finished by 550 ms.
  inventory->addItem(item("bowAndArrow"), false);
  runtime().advance(250);
  const double halfway = item("bowAndArrow")->alpha();
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);
  runtime().advance(300);
  EXPECT_EQ(item("bowAndArrow")->alpha(), 1);
}

TEST_F(InventoryTest, WithAnimationsOffAnItemIsOpaqueAtOnceWithoutABlink) {
  qg::Transition::enabled = false;
  inventory->addItem(item("bow"), true);
  inventory->addItem(item("arrow"), false);
  // Advancing by 0 lets work that is already due run without any time passing, so a remaining
  // delay or fade would leave the alpha below 1.
  runtime().advance(0);
  for (const char* name : {"bow", "arrow"}) {
    EXPECT_EQ(item(name)->alpha(), 1) << name;
    EXPECT_FALSE(item(name)->getChildByName("pickupBlink")) << name;
  }
}

// A combination or trigger that ends the room takes the strip away mid-click.
TEST_F(InventoryTest, AClickMayEndTheInventoryItIsHandledBy) {
  // In all three kinds the click on the arrow, with the bow selected, is what calls end: as the
  // second half of the pair, as the newly activated item, or as the plain item that deactivates
  // the bow.
  const std::vector<std::string> kinds = {"combination", "activate", "deactivate"};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind);
    fresh();
    auto end = [this] {
      inventory->dispose();
      inventory.reset();  // the room lets go of its strip
    };
    // A second owner for the setup only. It is let go before the last click, so that the reset
    // inside end gives up the test's last hold on the strip.
    auto strip = inventory;
    if (kind == "combination") strip->defineCombination(item("bow"), item("arrow"), item("bowAndArrow"), end);
    if (kind == "activate") strip->defineTrigger(item("arrow"), end, nullptr);
    if (kind == "deactivate") strip->defineTrigger(item("bow"), nullptr, end);
    strip->addItem(item("bow"), false);
    strip->addItem(item("arrow"), false);
    clickItem(item("bow"));
    log.clear();
    // Watches the strip without keeping it alive. It has to outlast its own click handling and
    // then be released, which expired() shows once the click has returned.
    std::weak_ptr<Inventory> watched = strip;
    strip.reset();
    clickItem(item("arrow"));
    EXPECT_TRUE(watched.expired());
    // A completed combination or swap would go on to announce itself; after dispose the rest of
    // the click handling must stay quiet.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Inventory.deselect.bow"), 0) << "nothing after the end";
  }
}

TEST_F(InventoryTest, NothingRunsOnADisposedInventory) {
  // The pick-up leaves a delayed appearance pending, which dispose has to cancel.
  inventory->addItem(item("bow"), true);
  inventory->addItem(item("arrow"), false);
  inventory->dispose();
  // Well past the 550 ms by which a pick-up would have become visible.
  runtime().advance(2000);
  EXPECT_EQ(item("bow")->alpha(), 0) << "the delayed appearance was cancelled";
  EXPECT_FALSE(item("bow")->hasEventListener(rt::EventType::MOUSE_UP));
  log.clear();
  clickItem(item("arrow"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
