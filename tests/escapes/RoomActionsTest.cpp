/*
 * Clicks objects, or calls the actions directly, in a test room, and checks what the room
 * announces, records and shows. Announcements collect in heard, ROOM_CHANGED events in changes,
 * and inputs gives the record without its two header bytes, so a test can tell a click that was
 * announced from one that was also recorded. Flights, fades and zooms are checked by position,
 * scale and alpha. The last tests look at which pictures the room asks to have decoded before
 * their scene is pushed.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/StateBoolean.h"
#include "runtime/Bitmap.h"
#include "runtime/PictureKeeper.h"
#include "support/EngineTest.h"

using namespace qg;

namespace {

class RoomActionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    room = makeRoom();
    listen(*room);
    room->addEventListener(Room::ROOM_CHANGED, [this](rt::Event&) { ++changes; });
  }

  // Pictures built without a package have no size of their own: draw one.
  static void drawBox(const SpritePtr& object, double width, double height) {
    object->graphics().beginFill(0x808080);
    object->graphics().drawRect(0, 0, width, height);
  }

  // The room's topmost child when it is a flying copy, else null.
  std::shared_ptr<rt::Bitmap> flyingCopy() const {
    // back() on an empty list is undefined, hence the test. Children of another type give null
    // through the cast, so null means no flight on top.
    if (room->children().empty()) return nullptr;
    return std::dynamic_pointer_cast<rt::Bitmap>(room->children().back());
  }

  std::shared_ptr<test::TestRoom> room;
  int changes = 0;
};

TEST_F(RoomActionsTest, TakeFliesACopyFromTheObjectToTheSlotWhileTheItemIsInvisible) {
  auto& key = room->items->key;
  drawBox(room->main->key, 60, 30);
  room->actionTake(room->main->key, key);
  click(room->main->key);

  EXPECT_FALSE(room->main->key->enabled());
  ASSERT_TRUE(room->inventory()->hasItem(key));
  auto copy = flyingCopy();
  ASSERT_TRUE(copy);
  // From the middle of the taken object (300, 450, 60 x 30), transparent at first.
  EXPECT_DOUBLE_EQ(copy->x(), 330);
  EXPECT_DOUBLE_EQ(copy->y(), 465);
  EXPECT_DOUBLE_EQ(copy->alpha(), 0);
  EXPECT_DOUBLE_EQ(key->alpha(), 0);

  // Taken while the item is still transparent and compared after the flight: the slot itself must
  // not move, only the copy.
  const rt::Point slot = room->globalToLocal(key->localToGlobal({0, 0}));
  runtime().advance(250);
  EXPECT_GT(copy->alpha(), 0);
  EXPECT_LT(copy->x(), 330);
  runtime().advance(250);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_FALSE(flyingCopy());
  EXPECT_DOUBLE_EQ(key->alpha(), 1);
  EXPECT_NEAR(slot.x, room->globalToLocal(key->localToGlobal({0, 0})).x, 1e-9);
}

TEST_F(RoomActionsTest, TakeWithoutLowCostAnimationsShowsNoFlightAndTheItemAtOnce) {
  struct Case {
    const char* name;
    bool lowCost;
    bool transitions;
  };
  // Each case turns off one switch and leaves the other on, so either alone has to prevent the
  // flight.
  for (const Case& c : {Case{"low-cost animations off", false, true}, Case{"transitions off", true, false}}) {
    SCOPED_TRACE(c.name);
    auto fresh = makeRoom();
    Configuration::lowCostAnimation = c.lowCost;
    Transition::enabled = c.transitions;
    fresh->actionTake(fresh->main->key, fresh->items->key);
    click(fresh->main->key);
    EXPECT_FALSE(std::dynamic_pointer_cast<rt::Bitmap>(fresh->children().back()));
    EXPECT_DOUBLE_EQ(fresh->items->key->alpha(), 1);
    // Both switches are global. They go back on before the next pass makes its room; the checks
    // above are EXPECTs, which do not leave the loop early.
    Configuration::lowCostAnimation = true;
    Transition::enabled = true;
  }
}

TEST_F(RoomActionsTest, TakeFromAGroupFliesFromItsHitArea) {
  room->actionTake(room->main->door, room->items->candle);
  click(room->main->door);
  auto copy = flyingCopy();
  ASSERT_TRUE(copy);
  // door_area: (100, 100), 150 x 300.
  EXPECT_DOUBLE_EQ(copy->x(), 175);
  EXPECT_DOUBLE_EQ(copy->y(), 250);
}

// A take whose follow-up pops its close-up at once (a lent item's last part): the
// close-up leaves the stage before the copy sets off, and the copy must still start
// where the player saw the object, not where its detached scene would put it.
TEST_F(RoomActionsTest, ATakeThatPopsItsCloseUpFliesFromWhereTheObjectWasSeen) {
  auto& button = room->chest->button;
  drawBox(button, 60, 60);
  // A scaled and shifted stack makes scene and room coordinates differ, so a start point computed
  // in the wrong one shows up.
  room->sceneStack()->setScale(0.5);
  room->sceneStack()->setX(40);
  room->sceneStack()->setY(20);
  room->actionMove(room->main->chest, room->chest, nullptr, true);
  room->actionTake(button, room->items->key, nullptr, room->actionPopScene());
  click(room->main->chest);
  // Measured before the click: once the close-up has been popped, the button no longer maps
  // through the stack. Its middle (430, 330) becomes (430 / 2 + 40, 330 / 2 + 20) = (255, 185).
  const rt::Point seen = room->globalToLocal(button->localToGlobal({30, 30}));

  click(button);
  EXPECT_EQ(room->chest->stage(), nullptr) << "the close-up is gone at once";
  auto copy = flyingCopy();
  ASSERT_TRUE(copy);
  // (400, 300) + half of 60 x 60, at half scale from (40, 20).
  EXPECT_DOUBLE_EQ(seen.x, 255);
  EXPECT_DOUBLE_EQ(copy->x(), seen.x);
  EXPECT_DOUBLE_EQ(copy->y(), seen.y);
}

TEST_F(RoomActionsTest, RedirectRecordsOnlyTheClickItPassesOn) {
  int opened = 0;
  room->actionRedirect(room->main->box, room->main->chest);
  room->actionUse(room->main->chest, [&] { ++opened; });

  click(room->main->box);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"TestMain.box.used.emptyHanded", "TestMain.chest.used.emptyHanded"}));
  // The box is announced but not recorded. A replay clicks the chest itself, so a recorded box
  // click would open it a second time.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, static_cast<uint8_t>(room->main->chest->index)}));
  // One for the click on the box, one for the click passed on.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(opened, 1);

  // Onto a hidden object: announced, one "roomChanged", nothing recorded or run.
  room->changeEnabledState(room->main->chest, false, false);
  heard.clear();
  click(room->main->box);
  EXPECT_EQ(heard, std::vector<std::string>{"TestMain.box.used.emptyHanded"});
  EXPECT_EQ(inputs(*room).size(), 2u);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(opened, 1);
}

TEST_F(RoomActionsTest, RedirectRefusedByItsPredicatePassesNothingOn) {
  int opened = 0;
  room->actionRedirect(room->main->box, room->main->chest, [] { return false; });
  room->actionUse(room->main->chest, [&] { ++opened; });
  click(room->main->box);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(inputs(*room).empty());
  EXPECT_EQ(changes, 1);
}

TEST_F(RoomActionsTest, FlipMultipleWalksTheChainAndShowsEachNextTargetAtOnce) {
  auto& m = *room->main;
  room->changeEnabledState(m.box, false, false);
  room->changeEnabledState(m.key, false, false);
  int completed = 0;
  // Three targets make two links, chest to box and box to key. The callback belongs to the end of
  // the chain: completed is still 0 after the first click and becomes 1 when the key appears.
  room->actionFlipMultiple({m.chest, m.box, m.key}, nullptr, [&] { ++completed; });
  heard.clear();

  click(m.chest);
  EXPECT_FALSE(m.chest->enabled());
  EXPECT_TRUE(m.chest->visible());  // still fading out
  EXPECT_TRUE(m.box->enabled());
  EXPECT_TRUE(m.box->visible());
  EXPECT_DOUBLE_EQ(m.box->alpha(), m.box->startAlpha());  // no fade in
  EXPECT_EQ(completed, 0);

  click(m.box);
  EXPECT_TRUE(m.key->enabled());
  EXPECT_EQ(completed, 1);
  click(m.key);  // the last target has no link of its own
  EXPECT_EQ(heard, (std::vector<std::string>{"TestMain.chest.used.emptyHanded", "TestMain.chest.hide",
                                             "TestMain.box.show", "TestMain.box.used.emptyHanded",
                                             "TestMain.box.hide", "TestMain.key.show"}));
  // Two inputs of two bytes, for chest and box; the click on the key had no action and left
  // nothing.
  EXPECT_EQ(inputs(*room).size(), 4u);
  // A single target gives no link at all, which is refused when the action is bound, not when it
  // is clicked.
  EXPECT_THROW(room->actionFlipMultiple({m.key}), AssertionError);
}

TEST_F(RoomActionsTest, ShowZoomLendsTheItemAndGivesItBackInTheLastSlot) {
  auto& items = *room->items;
  auto& inventory = *room->inventory();
  int shown = 0, hidden = 0;
  room->actionShowZoom(
      items.key, room->chest, [&] { ++shown; }, [&] { ++hidden; });
  // Put in by code, not by a click: the record checked at the end starts with the click on the
  // key.
  inventory.addItem(items.key, false);
  inventory.addItem(items.candle, false);

  click(items.key);
  EXPECT_EQ(room->sceneStack()->records().back().actualContent, room->chest);
  EXPECT_EQ(inventory.items(), (Sprites{items.candle}));
  EXPECT_EQ(inventory.selectedItem(), nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);

  click(room->backButton());
  EXPECT_EQ(room->sceneStack()->sceneRecordCount(), 1);
  // The key was first and comes back behind the candle.
  EXPECT_EQ(inventory.items(), (Sprites{items.candle, items.key}));
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{2, static_cast<uint8_t>(items.key->index), 0}));
}

TEST_F(RoomActionsTest, MoveZoomsIntoTheMiddleOfTheHitArea) {
  int completed = 0;
  room->actionMove(room->main->door, room->chest, nullptr, false, [&] { ++completed; });
  click(room->main->door);
  // door_area's middle (175, 250) brought to the view's middle at 3x: x 430 - 525.
  EXPECT_DOUBLE_EQ(room->main->x(), -95);
  // And down: 270 - 3 * 250 = -480, with 270 the view's middle.
  EXPECT_DOUBLE_EQ(room->main->y(), -480);
  EXPECT_DOUBLE_EQ(room->main->scaleX(), 3);
  EXPECT_EQ(room->sceneStack()->records().back().actualContent, room->chest);
  EXPECT_EQ(completed, 1);
}

TEST_F(RoomActionsTest, ExitAnnouncesThenFinishesThenCompletes) {
  std::vector<std::string> order;
  room->addEventListener("outside", [&](rt::Event&) { order.push_back("event"); });
  room->actionExit(
      room->main->door, nullptr, [&] { order.push_back("complete"); }, "outside");
  // Switched off after the exit was bound: the action looks at the setting when it runs.
  Configuration::lowCostAnimation = false;
  click(room->main->door);
  // Without the zoom the scene keeps taking clicks: the exit can be taken again.
  click(room->main->door);
  EXPECT_EQ(order, (std::vector<std::string>{"event", "complete", "event", "complete"}));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "room.exit.outside"), 2);
  EXPECT_TRUE(room->main->mouseChildren());
}

TEST_F(RoomActionsTest, ExitWithAnimationsZoomsTheSceneAndStopsItsInput) {
  int finished = 0;
  room->addEventListener(Room::ROOM_FINISHED, [&](rt::Event&) { ++finished; });
  room->actionExit(room->main->door);
  click(room->main->door);
  EXPECT_EQ(finished, 1);
  // The check accepts either flag being off, not one in particular.
  EXPECT_FALSE(room->main->mouseEnabled() && room->main->mouseChildren());
  EXPECT_DOUBLE_EQ(room->main->scaleX(), 2);
}

TEST_F(RoomActionsTest, GateMappingRunsTheFirstPairThatPasses) {
  struct Case {
    const char* name;
    std::vector<int> passes;  // per pair: 1 passes, 0 fails, -1 no predicate
    int expected;             // index of the pair that runs, -1 for none
  };
  const std::vector<Case> cases = {
      {"first passing wins", {0, 1, 1}, 1},
      {"a missing predicate passes", {0, -1, 1}, 1},
      {"none passes", {0, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> ran;
    std::vector<std::pair<Predicate, Action>> pairs;
    for (size_t i = 0; i < c.passes.size(); ++i) {
      Predicate p = nullptr;
      if (c.passes[i] >= 0) p = [pass = c.passes[i] == 1] { return pass; };
      pairs.emplace_back(p, [&ran, i] { ran.push_back(static_cast<int>(i)); });
    }
    room->actionGateMapping(pairs)();
    // For 0, -1, 1 the first pair fails and the second runs for want of a predicate; the third
    // would pass too but must not run, so ran is just {1}.
    EXPECT_EQ(ran, c.expected < 0 ? std::vector<int>{} : std::vector<int>{c.expected});
  }
}

TEST_F(RoomActionsTest, ShowHideAndToggleGoThroughTheRoom) {
  auto flag = room->createStateBoolean(false);
  // The flag is toggled in the same call yet adds nothing to heard: only the box is announced.
  room->actionToggle({room->main->box, flag})();
  EXPECT_EQ(heard, std::vector<std::string>{"TestMain.box.hide"});
  EXPECT_TRUE(flag->enabled());
  EXPECT_TRUE(room->main->box->visible());  // fading

  heard.clear();
  room->actionEnable({room->main->key})();  // shown already: nothing
  room->actionDisable({room->main->key}, [] { return false; })();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(room->main->key->enabled());
}

TEST_F(RoomActionsTest, MultipleRunsItsActionsInOrderOnlyWhenItsPredicatePasses) {
  std::vector<int> ran;
  // A null entry is skipped and does not end the sequence.
  room->actionMultiple({[&] { ran.push_back(1); }, nullptr, [&] { ran.push_back(2); }})();
  room->actionMultiple({[&] { ran.push_back(3); }}, [] { return false; })();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(RoomActionsTest, ActionsKeepTheFlagsTheyAreGiven) {
  Action show;
  Predicate on;
  {
    // The test's own pointer goes away with the block, so the action and the predicate have to
    // share ownership of the flag. The last check also shows that both hold the same flag and not
    // copies.
    auto flag = std::make_shared<StateBoolean>(false);
    show = room->actionEnable({flag});
    on = room->predicateEnabled(flag);
  }
  show();
  EXPECT_TRUE(on());
}

}  // namespace

TEST_F(RoomActionsTest, ListsTakeCollectionsBesideSingleObjectsInTheirOrder) {
  auto& m = *room->main;
  const Sprites collection{m.chest, m.box};
  auto flag = room->createStateBoolean(false);
  // The collection is spread out in place, between key and flag, as the order in heard shows.
  room->actionToggle({m.key, collection, flag})();
  EXPECT_FALSE(m.key->enabled());
  EXPECT_FALSE(m.chest->enabled());
  EXPECT_FALSE(m.box->enabled());
  EXPECT_TRUE(flag->enabled());
  EXPECT_EQ(heard,
            (std::vector<std::string>{"TestMain.key.hide", "TestMain.chest.hide", "TestMain.box.hide"}));

  room->actionEnable(collection)();
  EXPECT_TRUE(m.chest->enabled() && m.box->enabled());
  // Any predicate of one object, not only the room's own.
  auto shownAndNamed = [](const FlippablePtr& f) -> Predicate { return [f] { return f->enabled(); }; };
  // Chest and box are shown again, the key is still hidden: the collection passes alone and fails
  // as soon as the key joins it.
  EXPECT_TRUE(room->predicateMultiple(collection, shownAndNamed)());
  EXPECT_FALSE(room->predicateMultiple({collection, m.key}, shownAndNamed)());
  EXPECT_FALSE(room->predicateMultiple({m.key}, &test::TestRoom::predicateEnabled)());
}

// The pictures of a scene one step from the top are decoded before it is pushed: the
// scenes the top scene's objects push, and the close-ups of the items held.
class RoomNextScenesTest : public RoomActionsTest {
 protected:
  void TearDown() override {
    // turns() sets this to 0 on the keeper shared by the whole process, so it has to go back or
    // later tests would run with 0.
    rt::PictureKeeper::shared().setKeptUnneeded(rt::MemoryBudget::DECODED_KEPT_UNNEEDED);
    RoomActionsTest::TearDown();
  }
  // A picture in the close-up, decoded only when something asks for it.
  rt::BitmapDataPtr pictureInChest() {
    // Two by two pixels of four bytes make the 16. Nothing is decoded when this returns, so
    // ready() tells whether the keeper had it done.
    auto picture = rt::BitmapData::deferred(2, 2, [](std::vector<uint8_t>& pixels, std::string&) {
      pixels.assign(16, 0xFF);
      return true;
    });
    room->chest->addChild(std::make_shared<rt::Bitmap>(picture));
    return picture;
  }
  // The keeper's turns with nothing on its stage but what the room names.
  void turns() {
    auto& keeper = rt::PictureKeeper::shared();
    // With a keeping time of 0 and a clock an hour ahead, a picture nobody needs is given up in a
    // turn instead of lingering.
    keeper.setKeptUnneeded(std::chrono::milliseconds(0));
    const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);
    keeper.idle(*nothing, later);
    // Decoding goes on in the worker; after the wait the second turn runs with it done.
    keeper.waitForWorker();
    keeper.idle(*nothing, later);
  }
  std::shared_ptr<rt::Sprite> nothing = std::make_shared<rt::Sprite>();
};

TEST_F(RoomNextScenesTest, TheScenesTheTopScenesObjectsPushAreNeeded) {
  auto picture = pictureInChest();
  turns();
  EXPECT_FALSE(picture->ready()) << "nothing leads there yet";
  // Binding the move is enough: nothing is clicked, and the chest is not pushed.
  room->actionMove(room->main->chest, room->chest);
  turns();
  EXPECT_TRUE(picture->ready());
  room->dispose();
  turns();
  EXPECT_FALSE(picture->ready()) << "a room disposed of names nothing";
}

TEST_F(RoomNextScenesTest, TheCloseUpOfAnItemIsNeededWhileTheItemIsHeld) {
  auto picture = pictureInChest();
  // The close-up is bound, but the key is not in the inventory yet, so the picture waits.
  room->actionShowZoom(room->items->key, room->chest);
  turns();
  EXPECT_FALSE(picture->ready());
  room->inventory()->addItem(room->items->key, false);
  turns();
  EXPECT_TRUE(picture->ready());
}
