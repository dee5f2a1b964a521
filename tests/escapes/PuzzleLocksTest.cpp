// Dial locks, button-order locks and the item-order lock.
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/PuzzleFixture.h"
#include "escapes/StateBoolean.h"
#include "util/Duration.h"

using namespace qg;

namespace {

// Two dials (four and three positions) and a confirm button.
class PuzzleDials : public Document {
 public:
  explicit PuzzleDials(IPackagePtr p = nullptr) : Document("PuzzleDials", std::move(p)) {}
  // Members are built in declaration order, and .in(lock1) reads the member lock1, so a dial has
  // to stand above its positions.
  SpritePtr background = picture("background").size(860, 540);
  SpritePtr lock1 = dummy("lock1").at(100, 100).interactive();
  SpritePtr lock1_s1 = picture("lock1_s1").in(lock1);
  SpritePtr lock1_s2 = picture("lock1_s2").in(lock1).hidden();
  // Dial one starts on s1 and needs two steps to reach s3. Dial two starts on s2 and also needs
  // two, because it goes through s3 and back round to s1.
  SpritePtr lock1_s3 = picture("lock1_s3").in(lock1).hidden().correct();
  SpritePtr lock1_s4 = picture("lock1_s4").in(lock1).hidden();
  SpritePtr lock2 = dummy("lock2").at(300, 100).interactive();
  SpritePtr lock2_s1 = picture("lock2_s1").in(lock2).hidden().correct();
  SpritePtr lock2_s2 = picture("lock2_s2").in(lock2);
  SpritePtr lock2_s3 = picture("lock2_s3").in(lock2).hidden();
  SpritePtr confirm = picture("confirm").at(500, 100).interactive();
  Sprites lockCollection = collection("lockCollection");
  // Indexed by dial, then by position, both from 0: [1][0] is lock2_s1.
  SpriteLists lockCollection_sCollection = collections("lockCollection_sCollection");
};

// Four buttons with a blink picture each.
class PuzzleButtons : public Document {
 public:
  explicit PuzzleButtons(IPackagePtr p = nullptr) : Document("PuzzleButtons", std::move(p)) {}
  SpritePtr button1 = picture("button1").at(100, 100).interactive();
  SpritePtr button2 = picture("button2").at(200, 100).interactive();
  SpritePtr button3 = picture("button3").at(300, 100).interactive();
  SpritePtr button4 = picture("button4").at(400, 100).interactive();
  SpritePtr blink1 = picture("blink1").at(100, 100).alpha(0.8).hidden();
  SpritePtr blink2 = picture("blink2").at(200, 100).alpha(0.8).hidden();
  SpritePtr blink3 = picture("blink3").at(300, 100).alpha(0.8).hidden();
  SpritePtr blink4 = picture("blink4").at(400, 100).alpha(0.8).hidden();
  Sprites buttonCollection = collection("buttonCollection");
  Sprites blinkCollection = collection("blinkCollection");
};

// The target of the item-order lock.
class PuzzleAltar : public Document {
 public:
  explicit PuzzleAltar(IPackagePtr p = nullptr) : Document("PuzzleAltar", std::move(p)) {}
  SpritePtr background = picture("background").size(860, 540);
  SpritePtr altar = picture("altar").at(300, 200).interactive();
};

// ---------------------------------------------------------------- combination lock

class CombinationLockTest : public PuzzleTest {
 protected:
  using Doc = PuzzleDials;
  SetupOf<Doc> lock(Predicate predicate = nullptr, bool animate = false) {
    // The setup runs once for each room built with it, so a replayed room gets the same lock. The
    // predicate is captured by value because the lock may still ask it after this method has
    // returned.
    return [this, predicate, animate](auto& r) {
      r.actionCombinationLock(
          r.doc->lockCollection, r.doc->lockCollection_sCollection, [this] { ++solved; }, "Combination",
          predicate, animate);
    };
  }
  // Counts solutions in every room the test builds, a replayed one too; the tests of this class
  // therefore read it before they call replayed().
  int solved = 0;
};

TEST_F(CombinationLockTest, EachClickStepsItsDialAndTheCodeSolvesTheLockForGood) {
  auto room = build<Doc>(lock());
  listen(*room);
  auto& d = *room->doc;
  click(d.lock1);
  // The order matters: the use of the dial, the lock's own message, then the old picture goes
  // before the new one comes.
  EXPECT_EQ(heard, (std::vector<std::string>{"PuzzleDials.lock1.used.emptyHanded", "Combination.next",
                                             "PuzzleDials.lock1_s1.hide", "PuzzleDials.lock1_s2.show"}));
  EXPECT_TRUE(d.lock1_s2->visible());  // not animated: at once
  click(d.lock1);
  click(d.lock2);
  EXPECT_EQ(solved, 0);
  click(d.lock2);  // s2 -> s3 -> s1, from the last back to the first
  EXPECT_EQ(shownPlaces(d.lockCollection_sCollection[1]), std::vector<int>{0});
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.lock1->mouseEnabled());
  EXPECT_FALSE(d.lock2->mouseChildren());
  // Two bytes for each click: 3, then the dial's place in the document's list. The background is 0
  // and lock1 is 1; its four positions take 2 to 5, so lock2 is 6.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 1, 3, 1, 3, 6, 3, 6}));

  click(d.lock1);  // only a synthetic click reaches it now: refused
  EXPECT_EQ(shownPlaces(d.lockCollection_sCollection[0]), std::vector<int>{2});
  EXPECT_EQ(solved, 1);
  replayed(room, lock());
}

TEST_F(CombinationLockTest, ARefusedClickIsRecordedAndTurnsNothing) {
  // Shared, because the room keeps the predicate until the fixture disposes of it, after this test
  // body has ended.
  auto flag = std::make_shared<StateBoolean>(false);
  auto room = build<Doc>(lock([flag] { return flag->enabled(); }));
  click(room->doc->lock1);
  // The click goes into the record although the predicate refused it and the dial still shows s1.
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 1}));
  EXPECT_EQ(shownPlaces(room->doc->lockCollection_sCollection[0]), std::vector<int>{0});
}

TEST_F(CombinationLockTest, ALockThatStartsOnItsCodeWaitsForAClick) {
  auto room = build<Doc>([this](auto& r) {
    // The start states must change before lock() runs, since the lock checks each dial's shape
    // when it is set up. Afterwards dial one shows s3 and dial two shows s1, which is the code.
    r.doc->lock1_s1->setEnabledStartState(false);
    r.doc->lock1_s3->setEnabledStartState(true);
    r.doc->lock2_s2->setEnabledStartState(false);
    r.doc->lock2_s1->setEnabledStartState(true);
    lock()(r);
  });
  EXPECT_EQ(solved, 0);
  EXPECT_TRUE(room->doc->lock1->mouseEnabled());
}

TEST_F(CombinationLockTest, AnimatedPositionsFade) {
  auto room = build<Doc>(lock(nullptr, true));
  click(room->doc->lock1);
  // At 250 ms the fade is under way: the new position is partly opaque and the old one still
  // visible. By 550 ms the old one is gone.
  runtime().advance(250);
  EXPECT_GT(room->doc->lock1_s2->alpha(), 0);
  EXPECT_LT(room->doc->lock1_s2->alpha(), 1);
  EXPECT_TRUE(room->doc->lock1_s1->visible());
  runtime().advance(300);
  EXPECT_FALSE(room->doc->lock1_s1->visible());
}

TEST_F(CombinationLockTest, ADialThatBreaksTheLocksShapeIsRefusedByName) {
  struct Case {
    std::function<void(Doc&)> change;
    std::string message;
  };
  // Each change breaks one rule. lock1 already shows s1, so showing s2 makes two; hiding s2 of
  // lock2, its one shown position, leaves none.
  const std::vector<Case> cases = {
      {[](Doc& d) { d.lock1_s2->setEnabledStartState(true); },
       "PuzzleDials.lock1: a dial needs exactly one shown position, it has 2"},
      {[](Doc& d) { d.lock2_s2->setEnabledStartState(false); },
       "PuzzleDials.lock2: a dial needs exactly one shown position, it has 0"},
      {[](Doc& d) { d.lock1_s3->isCorrect = false; },
       "PuzzleDials.lock1: a dial needs exactly one correct position, it has 0"},
  };
  for (const auto& c : cases) {
    // A room without a lock for each case, so that one broken dial does not carry over into the
    // next case and the lock can be set up after the change.
    auto room = build<Doc>(nullptr);
    c.change(*room->doc);
    EXPECT_EQ(assertMessage([&] { lock()(*room); }), c.message);
  }
}

TEST_F(CombinationLockTest, ARoomScriptWithABrokenDialFailsToBuild) {
  runtime().setDebugger(true);
  // The setup throws inside the room's constructor, so build() does not get as far as storing the
  // room and the fixture has nothing to dispose of. Showing s3 beside s2 gives lock2 two shown
  // positions.
  EXPECT_THROW(build<Doc>([this](auto& r) {
                 lock()(r);  // a sound lock first: its bindings must not outlive the failed room
                 r.doc->lock2_s3->setEnabledStartState(true);
                 lock()(r);
               }),
               AssertionError);
}

TEST_F(CombinationLockTest, TheAutoSolverClicksEachDialHomeInTheDebuggerOnly) {
  auto plain = build<Doc>(lock(), 1, false);
  rightClick(plain->doc->lock1);
  EXPECT_TRUE(inputs(*plain).empty());

  runtime().setDebugger(true);
  auto room = build<Doc>(lock());
  // A right click on lock2 has to bring both dials home, two clicks for each, at two bytes a
  // click.
  rightClick(room->doc->lock2);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(inputs(*room).size(), 8u);  // four recorded clicks
  replayed(room, lock());
}

TEST_F(CombinationLockTest, AnAutoSolverWhoseClickIsRefusedStopsAndSaysSo) {
  runtime().setDebugger(true);
  // The dial cannot turn here, so a solver that clicked until the position was right would go on
  // for ever. It has to give up after its first click, which leaves two bytes.
  auto room = build<Doc>(lock([] { return false; }));
  rightClick(room->doc->lock1);
  EXPECT_EQ(inputs(*room).size(), 2u);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Auto-solver stopped: PuzzleDials.lock1 does not turn."));
}

// ---------------------------------------------------------------- multi-code lock

class MultiCombinationLockTest : public PuzzleTest {
 protected:
  using Doc = PuzzleDials;
  // Code 0 and code 2 are equal; code 1 is where the dials start.
  SetupOf<Doc> lock(std::vector<Action> changeTo, std::vector<Action> changeFrom) {
    return [this, changeTo, changeFrom](auto& r) {
      // A code names one position for each dial, counted from 0: {2, 1} is lock1_s3 with lock2_s2.
      // These lists decide, not the correct() marks, as lock2_s2 carries none.
      r.actionMultiCombinationLock(r.doc->lockCollection, r.doc->lockCollection_sCollection, r.doc->confirm,
                                   {{2, 1}, {0, 1}, {2, 1}}, {note("solved0"), nullptr, note("solved2")},
                                   changeTo, changeFrom);
    };
  }
  SetupOf<Doc> lock() {
    // The null entry means that reaching code 2 goes unnoticed, although code 0 with the same
    // positions is reported.
    return lock({note("to0"), note("to1"), nullptr}, {note("from0"), note("from1"), note("from2")});
  }
  Action note(const std::string& what) {
    // The text is copied into the action, as the argument may be gone long before the lock calls
    // it.
    return [this, what] { events.push_back(what); };
  }
  std::vector<std::string> events;
};

TEST_F(MultiCombinationLockTest, CallbacksFollowTheCodesTheDialsLeaveReachAndConfirm) {
  auto room = build<Doc>(lock());
  auto& d = *room->doc;
  click(d.confirm);  // untouched dials already show code 1, whose callback is missing
  EXPECT_TRUE(events.empty());
  // The dials go from {0, 1} to {1, 1}: code 1 is left and no code is reached.
  click(d.lock1);
  EXPECT_EQ(events, std::vector<std::string>{"from1"});
  events.clear();
  click(d.lock1);  // reaches codes 0 and 2
  EXPECT_EQ(events, std::vector<std::string>{"to0"});
  events.clear();
  click(d.confirm);
  click(d.confirm);
  // Both equal codes match, so each confirm runs both callbacks in list order, and the lock can be
  // confirmed again.
  EXPECT_EQ(events, (std::vector<std::string>{"solved0", "solved2", "solved0", "solved2"}));
  EXPECT_TRUE(d.lock1->mouseEnabled());  // never solved
  events.clear();
  click(d.lock2);
  EXPECT_EQ(events, (std::vector<std::string>{"from0", "from2"}));
  replayed(room, lock());
}

TEST_F(MultiCombinationLockTest, MissingChangeListsAndNoAutoSolver) {
  runtime().setDebugger(true);
  auto room = build<Doc>(lock({}, {}));
  click(room->doc->lock1);
  click(room->doc->lock1);
  click(room->doc->confirm);
  EXPECT_EQ(events, (std::vector<std::string>{"solved0", "solved2"}));
  const auto before = inputs(*room);
  // This lock has no solver, so the right click adds nothing to the record even in the debugger.
  rightClick(room->doc->lock1);
  EXPECT_EQ(inputs(*room), before);
}

TEST_F(MultiCombinationLockTest, ACodeWithoutOneEntryPerDialIsRefused) {
  auto room = build<Doc>(nullptr);
  EXPECT_EQ(assertMessage([&] {
              // Refused at set-up, before a dial is turned: {1} has one entry, but there are two
              // dials.
              room->actionMultiCombinationLock(room->doc->lockCollection,
                                               room->doc->lockCollection_sCollection, room->doc->confirm,
                                               {{1}}, {nullptr}, {}, {});
            }),
            "MultiCombination: code 0 has 1 entries for 2 dials");
}

// ---------------------------------------------------------------- sequence locks

class SequenceLockTest : public PuzzleTest {
 protected:
  using Doc = PuzzleButtons;
  SetupOf<Doc> lock(bool blinks = true) {
    return [this, blinks](auto& r) {
      // The code counts buttons from 0, so {1, 3, 0, 2} is button2, button4, button1, button3. An
      // empty blink list means no blinks, and is exempt from the rule of one picture for each
      // button.
      r.actionSequenceLock(
          r.doc->buttonCollection, {1, 3, 0, 2}, [this] { ++solved; }, nullptr,
          blinks ? r.doc->blinkCollection : Sprites{});
    };
  }
  void press(const RoomOf<Doc>& room, const std::vector<int>& order) {
    for (int i : order) click(room->doc->buttonCollection[static_cast<size_t>(i)]);
  }
  int solved = 0;
};

TEST_F(SequenceLockTest, OnlyTheLastPressesCount) {
  struct Case {
    std::vector<int> presses;
    bool solves;
  };
  // The last four presses decide. 2 1 3 0 2 ends in the code, 1 3 0 0 2 ends in 3 0 0 2, and 1 3 0
  // is too short.
  const std::vector<Case> cases = {
      {{1, 3, 0, 2}, true}, {{2, 1, 3, 0, 2}, true}, {{1, 3, 0, 0, 2}, false}, {{1, 3, 0}, false}};
  for (const auto& c : cases) {
    solved = 0;
    auto room = build<Doc>(lock(false), 1, false);
    press(room, c.presses);
    EXPECT_EQ(solved, c.solves ? 1 : 0);
    EXPECT_EQ(room->doc->button1->mouseEnabled(), !c.solves);
  }
}

TEST_F(SequenceLockTest, ABlinkRisesToThePicturesOpacityAndEndsAtZeroLiveAndReplayed) {
  auto room = build<Doc>(lock());
  listen(*room);
  click(room->doc->button2);
  EXPECT_EQ(heard, std::vector<std::string>{"PuzzleButtons.button2.used.emptyHanded"});  // blinks are silent
  auto& blink = room->doc->blink2;
  EXPECT_TRUE(blink->enabled());
  // Up in 400 ms and down in another 400. Afterwards the picture is transparent, yet still enabled
  // and visible.
  runtime().advance(400);
  EXPECT_NEAR(blink->alpha(), 0.8, 1e-9);
  runtime().advance(400);
  EXPECT_DOUBLE_EQ(blink->alpha(), 0);
  EXPECT_TRUE(blink->visible());
  press(room, {3, 0, 2});
  EXPECT_EQ(solved, 1);
  runtime().advance(1000);

  auto fresh = replayed(room, lock());
  // Checked here because the state comparison in replayed() leaves out opacity.
  for (const auto& b : fresh->doc->blinkCollection) EXPECT_DOUBLE_EQ(b->alpha(), 0);
  EXPECT_TRUE(fresh->doc->blink4->enabled());
}

TEST_F(SequenceLockTest, TheAutoSolverPressesTheCode) {
  runtime().setDebugger(true);
  auto room = build<Doc>(lock());
  rightClick(room->doc->button4);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 1, 3, 3, 3, 0, 3, 2}));
}

TEST_F(SequenceLockTest, CodesAndBlinksMustFitTheButtons) {
  auto room = build<Doc>(nullptr);
  EXPECT_EQ(assertMessage([&] { room->actionSequenceLock(room->doc->buttonCollection, {4}, nullptr); }),
            "actionSequenceLock: the code names button 4 of 4");
  EXPECT_EQ(assertMessage([&] {
              room->actionMultiSequenceLock(room->doc->buttonCollection, {{0}}, {nullptr}, nullptr,
                                            {room->doc->blink1});
            }),
            "actionMultiSequenceLock: 1 blink pictures for 4 buttons");
}

TEST_F(SequenceLockTest, TheFirstListedCodeWinsAndAWinEmptiesTheWindow) {
  std::vector<std::string> wins;
  auto room = build<Doc>([&wins](auto& r) {
    // List order settles ties: after 0 1 both {0, 1} and {1} match. With {1} listed first, it
    // would win that press.
    r.actionMultiSequenceLock(r.doc->buttonCollection, {{0, 1}, {1}, {2, 2}},
                              {[&wins] { wins.push_back("01"); }, [&wins] { wins.push_back("1"); },
                               [&wins] { wins.push_back("22"); }});
  });
  press(room, {0, 1, 1, 2, 2, 2, 2});
  // 0 1: both first codes end the window, the first listed wins; 1: the second;
  // 2 2 wins, and the third 2 starts afresh.
  EXPECT_EQ(wins, (std::vector<std::string>{"01", "1", "22", "22"}));
  EXPECT_TRUE(room->doc->button1->mouseEnabled());
}

TEST_F(SequenceLockTest, AnEmptyCodeMatchesOnEveryPress) {
  int wins = 0;
  // An empty code is the end of whatever has been pressed, so it matches from the first press on.
  auto room = build<Doc>(
      [&wins](auto& r) { r.actionMultiSequenceLock(r.doc->buttonCollection, {{}}, {[&wins] { ++wins; }}); });
  press(room, {0, 3, 3});
  EXPECT_EQ(wins, 3);
}

// ---------------------------------------------------------------- item order

class ItemSequenceTest : public PuzzleTest {
 protected:
  using Doc = PuzzleAltar;
  // Match, key, match; the candle is held but no part of the order.
  SetupOf<Doc> altar() {
    return [this](auto& r) {
      for (const auto& item : {r.items->key, r.items->candle, r.items->match})
        r.inventory()->addItem(item, false);
      // The order refers to places in this item list: 1, 0, 1 is match, key, match. The candle is
      // left out, so the altar has to ignore it.
      r.actionItemSequence(r.doc->altar, {r.items->key, r.items->match}, {1, 0, 1}, [this] { ++solved; });
    };
  }
  void use(const RoomOf<Doc>& room, const SpritePtr& item) {
    // The first click selects the item, the second uses it on the altar. An item that is already
    // selected would be deselected instead.
    click(item);
    click(room->doc->altar);
  }
  int solved = 0;
};

TEST_F(ItemSequenceTest, TheItemsUsedInOrderSolveItAndLeaveTheInventory) {
  auto room = build<Doc>(altar());
  listen(*room);
  auto& items = *room->items;
  // The order needs the match again for its last step, so it comes back to the inventory now and
  // goes for good when the puzzle is solved.
  use(room, items.match);
  EXPECT_EQ(heard.back(), "Inventory.add.match");  // given back, deselected, in the last slot
  EXPECT_EQ(room->inventory()->items().back(), items.match);
  EXPECT_EQ(room->inventory()->selectedItem(), nullptr);
  heard.clear();
  use(room, items.candle);  // not one of the puzzle's items: no progress lost, nothing given back
  EXPECT_EQ(count("Inventory.remove.candle"), 0);
  click(items.candle);  // deselect
  use(room, items.key);
  EXPECT_EQ(solved, 0);
  use(room, items.match);
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(room->inventory()->hasItem(items.key));
  EXPECT_FALSE(room->inventory()->hasItem(items.match));
  EXPECT_TRUE(room->inventory()->hasItem(items.candle));
  EXPECT_FALSE(room->doc->altar->mouseEnabled());
  replayed(room, altar());
}

TEST_F(ItemSequenceTest, AWrongItemOfThePuzzleStartsTheOrderAgain) {
  auto room = build<Doc>(altar());
  auto& items = *room->items;
  use(room, items.match);
  use(room, items.match);  // the key was due
  use(room, items.key);    // the order starts with the match
  EXPECT_EQ(solved, 0);
  for (const auto& item : {items.match, items.key, items.match}) use(room, item);
  EXPECT_EQ(solved, 1);
}

TEST_F(ItemSequenceTest, TheAutoSolverSelectsAndUsesWithRecordedClicksThatReplay) {
  runtime().setDebugger(true);
  auto room = build<Doc>(altar());
  rightClick(room->doc->altar);
  EXPECT_EQ(solved, 1);
  // match, altar, key, altar, match, altar
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{2, 2, 3, 1, 2, 0, 3, 1, 2, 2, 3, 1}));
  replayed(room, altar());
}

TEST_F(ItemSequenceTest, TheAutoSolverGoesOnFromTheUsesMadeSoFar) {
  runtime().setDebugger(true);
  auto room = build<Doc>(altar());
  use(room, room->items->match);
  const size_t before = inputs(*room).size();
  rightClick(room->doc->altar);  // from the start again, the match would reset the order for good
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(inputs(*room).size(), before + 8);  // key, altar, match, altar
  replayed(room, altar());
}

}  // namespace
