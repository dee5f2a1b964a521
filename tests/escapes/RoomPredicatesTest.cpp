/*
 * Checks the predicates that decide whether a room's action may run, and the record of which
 * diamonds were found. The fixture puts one room on the stage and writes its messages and a
 * "found" mark into the same list, heard, so their order can be compared. Predicates are built
 * first and read the state when they are called; some of them also take the selected item out of
 * the inventory when they hold. The diamond tests follow an id through click, event and found
 * record, including ids marked before the diamond was ever shown.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "escapes/StateBoolean.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {

// The test room with its diamond operations in reach.
class DiamondRoom : public test::TestRoom {
 public:
  DiamondRoom() : TestRoom(nullptr, 1) {}
  using Room::actionDiamond;
  using Room::actionDiamondWasFoundBefore;
};

class RoomPredicatesTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base goes first, since the room needs the stage it provides.
    EngineTest::SetUp();
    room = std::make_shared<DiamondRoom>();
    stage().addChild(room);
    listen(*room);
    room->addEventListener(DiamondFoundEvent::FOUND, [this](rt::Event& e) {
      auto& found = static_cast<DiamondFoundEvent&>(e);
      foundIds.push_back(found.id);
      // Overwritten by every event, and empty when the event has no location, so it describes the
      // last one only.
      foundAt = found.location;
      heard.push_back("found");
    });
  }
  void TearDown() override {
    // The room goes before the base tears down what it stands on. Its listener also points at this
    // fixture, so the room must not outlive it.
    room->dispose();
    room.reset();
    EngineTest::TearDown();
  }

  // Puts the item in the strip and selects it, without a recorded click.
  void select(const SpritePtr& item) {
    // An item already in the strip is not added again, only selected.
    if (!room->inventory()->hasItem(item)) room->inventory()->addItem(item, false);
    room->inventory()->setSelectedItem(item);
  }

  std::shared_ptr<DiamondRoom> room;
  std::vector<int> foundIds;
  std::optional<rt::Point> foundAt;
};

TEST_F(RoomPredicatesTest, AnItemPredicateTakesTheItemAfterTheClickNamedItAndBeforeTheAction) {
  auto& key = room->items->key;
  bool keyGoneAtAction = false;
  // The predicate is asked between the click's message and the action. The message can therefore
  // still name the key, while the action finds it gone.
  room->actionUse(
      room->main->box,
      [&] {
        keyGoneAtAction = !room->inventory()->hasItem(key);
        heard.push_back("action");
      },
      room->predicateItem(key));
  select(key);
  heard.clear();

  click(room->main->box);
  EXPECT_EQ(heard, (std::vector<std::string>{"TestMain.box.used.key", "Inventory.remove.key", "action"}));
  EXPECT_TRUE(keyGoneAtAction);
  // Taking an item also clears the selection, so no removed item stays selected.
  EXPECT_EQ(room->inventory()->selectedItem(), nullptr);
}

TEST_F(RoomPredicatesTest, ItemPredicatesTestTheSelectionWhenEvaluated) {
  auto& items = *room->items;
  struct Case {
    const char* name;
    Predicate predicate;
    SpritePtr selected;
    bool expected;
    SpritePtr removed;  // the item the predicate took, if any
  };
  // Every predicate here is built before the loop fills the strip or selects an item. The results
  // can only be right if the inventory is read at the call.
  const std::vector<Case> cases = {
      {"item, another selected", room->predicateItem(items.key), items.candle, false, nullptr},
      {"item, nothing selected", room->predicateItem(items.key), nullptr, false, nullptr},
      {"any of, the second selected", room->predicateAnyOfItems({items.key, items.candle}), items.candle,
       true, items.candle},
      {"any of, nothing selected", room->predicateAnyOfItems({items.key, items.candle}), nullptr, false,
       nullptr},
      {"multi-use keeps the item", room->predicateItemMultiUse(items.key), items.key, true, nullptr},
      {"not item, nothing selected", room->predicateNotItem(items.key), nullptr, true, nullptr},
      {"not item, the item selected", room->predicateNotItem(items.key), items.key, false, nullptr},
      {"none of, one selected", room->predicateNoneOfItems({items.key, items.match}), items.match, false,
       nullptr},
      {"none of no items", room->predicateNoneOfItems({}), items.match, true, nullptr},
      {"in inventory", room->predicateInInventory(items.candle), items.candle, true, nullptr},
      {"not in inventory", room->predicateNotInInventory(items.match), items.candle, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loops over a copy, because removeItem changes the inventory's own list during the loop.
    for (const auto& item : Sprites(room->inventory()->items())) room->inventory()->removeItem(item);
    room->inventory()->addItem(items.key, false);
    room->inventory()->addItem(items.candle, false);
    // Null clears the selection. The match can be selected although it is never put in the strip:
    // the selection predicates do not need it there, and "not in inventory" relies on its absence.
    room->inventory()->setSelectedItem(c.selected);
    EXPECT_EQ(c.predicate(), c.expected);
    // Checks the side effect too: the item named in removed must be gone and the other still
    // there. With removed null, both must remain.
    for (const auto& item : {items.key, items.candle})
      EXPECT_EQ(room->inventory()->hasItem(item), item != c.removed) << item->name();
  }
}

TEST_F(RoomPredicatesTest, AndStopsAtTheFirstFalse) {
  auto& key = room->items->key;
  auto flag = room->createStateBoolean(false);
  int later = 0;
  const Predicate counted = [&] { return ++later > 0; };

  select(key);
  // The flag is false and comes first, so the item predicate is never asked and the key stays.
  EXPECT_FALSE(room->predicateAnd({room->predicateEnabled(flag), room->predicateItem(key), counted})());
  EXPECT_TRUE(room->inventory()->hasItem(key));
  EXPECT_EQ(later, 0);

  // The other order: the key is taken before the flag says no, and it is not given back. A
  // predicate that takes an item therefore belongs last in the list.
  EXPECT_FALSE(room->predicateAnd({room->predicateItem(key), room->predicateEnabled(flag)})());
  EXPECT_FALSE(room->inventory()->hasItem(key));

  // A null entry counts as true, and an empty list holds as a whole.
  EXPECT_TRUE(room->predicateAnd({nullptr, counted})());
  EXPECT_TRUE(room->predicateAnd({})());
  EXPECT_TRUE(room->predicateMultiple({}, &test::TestRoom::predicateEnabled)());
}

TEST_F(RoomPredicatesTest, MultipleAppliesTheFactoryToEveryElement) {
  auto a = room->createStateBoolean(false);
  auto b = room->createStateBoolean(false);
  // The factory is a pointer to a member function, called on the room for each element; the
  // results are joined like predicateAnd. One element switched on, b here, is enough to make the
  // whole false.
  const Predicate allOff =
      room->predicateMultiple({a, b, room->main->chestOpen}, &test::TestRoom::predicateDisabled);
  EXPECT_TRUE(allOff());
  room->changeEnabledState(b, true);
  EXPECT_FALSE(allOff());
}

TEST_F(RoomPredicatesTest, ADiamondFoundRaisesOneEventAtItsCentreOnStage) {
  auto& diamond = room->chest->diamond;
  // Gives the diamond a real area of 40 x 40, which its centre is worked out from.
  diamond->graphics().beginFill(0xFFFFFF);
  diamond->graphics().drawRect(0, 0, 40, 40);  // no package: no picture of its own
  int completed = 0;
  room->actionDiamond(3, diamond, nullptr, [&] {
    ++completed;
    heard.push_back("complete");
  });
  room->sceneStack()->push(room->chest);
  room->changeEnabledState(diamond, true, false);
  heard.clear();

  click(diamond);
  EXPECT_EQ(heard, (std::vector<std::string>{"TestChest.diamond.used.emptyHanded", "TestChest.diamond.hide",
                                             "found", "complete"}));
  EXPECT_EQ(foundIds, std::vector<int>{3});
  ASSERT_TRUE(foundAt);
  // The diamond: (600, 200), 40 x 40, in a scene at rest at the room's origin.
  EXPECT_DOUBLE_EQ(foundAt->x, 620);
  // The centre is the corner plus half the size: 600 + 20 = 620 and 200 + 20 = 220.
  EXPECT_DOUBLE_EQ(foundAt->y, 220);
  EXPECT_TRUE(room->wasDiamondFound(3));

  // Shown again by the room and clicked: taken, but found already.
  room->changeEnabledState(diamond, true, false);
  // Id 3 is already noted, so no second event is raised, but the completion callback runs on each
  // taking: 2 by now.
  click(diamond);
  EXPECT_FALSE(diamond->enabled());
  EXPECT_EQ(foundIds, std::vector<int>{3});
  EXPECT_EQ(completed, 2);
  // Reported without a target: no location.
  room->actionDiamondFound(4, nullptr)();
  EXPECT_EQ(foundIds, (std::vector<int>{3, 4}));
  EXPECT_FALSE(foundAt);
}

TEST_F(RoomPredicatesTest, MarkingADiamondHidesItQuietlyAndKeepsTheSoundSwitch) {
  auto& diamond = room->chest->diamond;
  std::vector<bool> soundsOffDuringCallback;
  room->actionDiamond(0, diamond);
  // Records the switch while the callback runs, the only moment at which it shows that sounds are
  // off.
  room->actionDiamondWasFoundBefore(0, [&] { soundsOffDuringCallback.push_back(room->soundsDisabled()); });
  room->changeEnabledState(diamond, true, false);
  int changes = 0;
  room->addEventListener(Room::ROOM_CHANGED, [&](rt::Event&) { ++changes; });
  heard.clear();

  // Marking turns sounds off, hides the diamond and then puts the switch back. The hide is still
  // announced, but no found event, replay byte or ROOM_CHANGED follows, as this is not the
  // player's doing.
  room->markDiamondAsFound(0);
  room->markDiamondAsFound(0);  // once only
  EXPECT_FALSE(diamond->enabled());
  EXPECT_EQ(heard, std::vector<std::string>{"TestChest.diamond.hide"});
  EXPECT_EQ(soundsOffDuringCallback, std::vector<bool>{true});
  EXPECT_FALSE(room->soundsDisabled());
  EXPECT_TRUE(foundIds.empty());
  EXPECT_TRUE(inputs(*room).empty());
  EXPECT_EQ(changes, 0);

  // A room already silent (a replay at speed) stays silent.
  room->setSoundsDisabled(true);
  room->markDiamondAsFound(7);  // no diamond of this room: only noted
  // The switch gets back the value it had before, not simply false.
  EXPECT_TRUE(room->soundsDisabled());
  EXPECT_TRUE(room->wasDiamondFound(7));
}

TEST_F(RoomPredicatesTest, AMarkedDiamondShownLaterIsTakenWithoutAnEvent) {
  auto& diamond = room->chest->diamond;
  int completed = 0;
  room->actionDiamond(1, diamond, nullptr, [&] { ++completed; });
  room->markDiamondAsFound(1);  // hidden at the start: nothing to hide
  room->changeEnabledState(diamond, true, false);
  // The room may still show a diamond that was marked earlier. Clicking it hides it and completes
  // the action, while the noted id holds back the event.
  click(diamond);
  EXPECT_FALSE(diamond->enabled());
  EXPECT_TRUE(foundIds.empty());
  EXPECT_EQ(completed, 1);
}

TEST_F(RoomPredicatesTest, StatePredicatesReadAtEvaluation) {
  auto flag = room->createStateBoolean(true);
  const Predicate on = room->predicateEnabled(flag);
  const Predicate off = room->predicateDisabled(flag);
  EXPECT_TRUE(on());
  EXPECT_FALSE(off());
  // Changed on the flag itself, without going through the room: the predicates keep the flag and
  // read it anew at each call.
  flag->setEnabled(false);
  EXPECT_FALSE(on());
  EXPECT_TRUE(off());

  room->main->key->isCorrect = true;
  EXPECT_TRUE(room->predicateCorrect(room->main->key)());
  EXPECT_FALSE(room->predicateCorrect(room->main->box)());
}

}  // namespace
