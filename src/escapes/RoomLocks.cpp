// Room: dial locks, button-order locks, item-order locks and the series actions.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "escapes/Inventory.h"
#include "escapes/PartRefs.h"
#include "escapes/Room.h"
#include "escapes/Series.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

// The one position of a dial that passes the test; a dial with none or several
// would leave the puzzle's lists out of step with the document.
int onlyPosition(const SpritePtr& dial, const Sprites& positions, bool (*test)(const InteractiveSprite&),
                 const std::string& what) {
  // Stays -1 when no position passes the test.
  int found = -1;
  int count = 0;
  for (size_t p = 0; p < positions.size(); ++p) {
    // Comes before the test, which dereferences the position.
    Assert(positions[p], partName(dial) + ": position " + std::to_string(p) + " is missing");
    if (!test(*positions[p])) continue;
    // The first hit is kept while the count runs on, so the message can give the full number: hits
    // at 0 and 2 are reported as 2.
    if (found < 0) found = static_cast<int>(p);
    ++count;
  }
  Assert(count == 1, partName(dial) + ": a dial needs exactly one " + what + " position, it has " +
                         std::to_string(count));
  return found;
}

// Read at setup to learn where a dial starts. After that the index kept by the lock is the record,
// and the sprites follow it.
bool isShown(const InteractiveSprite& s) {
  return s.enabled();
}
bool isCorrect(const InteractiveSprite& s) {
  return s.isCorrect;
}

void checkDials(const Sprites& locks, const SpriteLists& combinations, const std::string& name) {
  // The locks use a dial's number as index into the position lists, so both must have the same
  // size.
  Assert(locks.size() == combinations.size(), name + ": " + std::to_string(locks.size()) + " dials but " +
                                                  std::to_string(combinations.size()) + " position lists");
  for (const auto& dial : locks) Assert(dial, name + ": a dial is missing");
}

// One step of a dial: the next position shows, from the last back to the first.
void stepDial(Room& room, const WeakSprites& positions, int& current, const std::string& name, bool animate) {
  // current refers into the list shared by the lock's callbacks, so the step is still there at the
  // next click.
  const int old = current;
  // With three positions, 2 goes to (2 + 1) % 3 = 0. The list is not empty, since onlyPosition has
  // asserted a shown position in it.
  current = (old + 1) % static_cast<int>(positions.size());
  room.announce(name + ".next");
  // A position whose sprite is gone is skipped, but the index has moved all the same.
  if (auto p = positions[static_cast<size_t>(old)].lock()) room.changeEnabledState(p, false, animate);
  if (auto p = positions[static_cast<size_t>(current)].lock()) room.changeEnabledState(p, true, animate);
}

// Length and order both count: 1, 2 does not match 2, 1.
bool codeMatches(const std::vector<int>& current, const std::vector<int>& code) {
  return current == code;
}

void runEntry(const std::vector<Action>& callbacks, size_t i) {
  // The callback list may be shorter than the code list; a code past its end runs nothing.
  if (i < callbacks.size()) Utility::execute(callbacks[i]);
}

// The window rule: a code matches when it equals the window's last entries.
bool windowEndsWith(const std::vector<int>& window, const std::vector<int>& code) {
  // Compares from the back: window 2, 0, 1 ends with 0, 1 but not with 2, 0. A code longer than
  // the window cannot match, and an empty code matches any window.
  return code.size() <= window.size() && std::equal(code.rbegin(), code.rend(), window.rbegin());
}

// The blink of a pressed button: up to the picture's own opacity and back to 0. It
// ends at 0 also when it takes no time (a replay), as after a live blink.
void blinkPicture(const WeakSprite& weak, double seconds) {
  auto picture = weak.lock();
  if (!picture) return;
  // Ends a blink still running from an earlier press, so that a quick second press starts again
  // from 0.
  Transition::stop(picture);
  picture->setAlpha(0);
  picture->setEnabled(true);
  Transition::blink(picture, seconds, {{rt::TweenProp::Alpha, picture->startAlpha()}}, 1, [weak] {
    if (auto p = weak.lock()) p->setAlpha(0);
  });
}

}  // namespace

// ---------------------------------------------------------------- dial locks

void Room::actionCombinationLock(const Sprites& locks, const SpriteLists& combinations, Action onSolved,
                                 const std::string& name, Predicate predicate, bool animate) {
  checkDials(locks, combinations, name);
  // Shared by the closures of all dials, which go on using it after this call returns. Entry i is
  // the index shown by dial i.
  auto current = std::make_shared<std::vector<int>>();
  auto correct = std::make_shared<std::vector<int>>();
  for (size_t i = 0; i < locks.size(); ++i) {
    current->push_back(onlyPosition(locks[i], combinations[i], isShown, "shown"));
    // The correct index is taken once, here; a later change of an isCorrect flag has no effect on
    // this lock.
    correct->push_back(onlyPosition(locks[i], combinations[i], isCorrect, "correct"));
  }
  auto solved = std::make_shared<bool>(false);
  // Weak references, so the closures do not keep the sprites alive.
  auto dials = std::make_shared<const WeakSprites>(weakly(locks));
  auto positions = std::make_shared<const std::vector<WeakSprites>>(weakly(combinations));
  // Once solved, the dials no longer turn, whatever the caller's predicate says.
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  // Solved is tested only after a step: a lock that starts on its code waits for a click.
  auto testSolved = [this, solved, current, correct, dials, onSolved] {
    // Whole lists are compared, so the dials may be set in any order.
    if (*solved || *current != *correct) return;
    *solved = true;
    // solved is already set here, so a callback that clicks a dial cannot run this part a second
    // time.
    for (const auto& dial : *dials) mouseOff(dial.lock());
    Utility::execute(onSolved);
  };
  // Turns one dial after the other by the same clicks a player makes, so steps and messages are
  // the usual ones. A dial with five positions that stands at 3 and belongs at 1 goes 3, 4, 0, 1:
  // three clicks.
  auto autoSolve = [this, dials, current, correct, positions] {
    for (size_t k = 0; k < dials->size(); ++k) {
      for (size_t tries = 0; (*current)[k] != (*correct)[k]; ++tries) {
        const int before = (*current)[k];
        // One full turn is the limit. Past it no click is made, and the unchanged index ends the
        // solver below.
        if (tries < (*positions)[k].size()) clickPart((*dials)[k].lock());
        // Relies on the click turning the dial before clickPart returns. An unchanged index means
        // that the dial is blocked, for instance by the predicate, and going on would loop without
        // end.
        if ((*current)[k] == before) {
          rt::Log::write("NOTE(Varnek): Auto-solver stopped: " + partName((*dials)[k].lock()) +
                         " does not turn.");
          return;
        }
      }
    }
  };
  for (size_t i = 0; i < locks.size(); ++i) {
    actionUse(
        locks[i],
        [this, i, current, positions, name, animate, testSolved] {
          stepDial(*this, (*positions)[i], (*current)[i], name, animate);
          testSolved();
        },
        condition);
    // The solver is attached to all dials, so any of them can start it for the whole lock.
    debugTrigger(locks[i], autoSolve);
  }
}

void Room::actionMultiCombinationLock(const Sprites& locks, const SpriteLists& combinations,
                                      const SpritePtr& button, std::vector<std::vector<int>> solutions,
                                      std::vector<Action> onSolved, std::vector<Action> onChangeTo,
                                      std::vector<Action> onChangeFrom, const std::string& name,
                                      Predicate predicate, bool animate) {
  // The codes come from the caller as lists of position indexes, one entry for each dial; the
  // isCorrect flags are not read here.
  checkDials(locks, combinations, name);
  Assert(button, name + ": the confirm button is missing");
  // A code of another length could not equal the dials' list, and its callbacks would never run.
  for (size_t c = 0; c < solutions.size(); ++c)
    Assert(solutions[c].size() == locks.size(), name + ": code " + std::to_string(c) + " has " +
                                                    std::to_string(solutions[c].size()) + " entries for " +
                                                    std::to_string(locks.size()) + " dials");
  auto current = std::make_shared<std::vector<int>>();
  for (size_t i = 0; i < locks.size(); ++i)
    current->push_back(onlyPosition(locks[i], combinations[i], isShown, "shown"));
  auto codes = std::make_shared<const std::vector<std::vector<int>>>(std::move(solutions));
  auto positions = std::make_shared<const std::vector<WeakSprites>>(weakly(combinations));
  // Runs, in code order, the callback of every code the dials show now.
  auto runMatching = [current, codes](const std::vector<Action>& callbacks) {
    // There is no early exit, so a code listed twice runs both its callbacks. With the codes 1, 0
    // and 2, 2 and the dials at 2, 2, entry 1 runs.
    for (size_t c = 0; c < codes->size(); ++c)
      if (codeMatches(*current, (*codes)[c])) runEntry(callbacks, c);
  };
  for (size_t i = 0; i < locks.size(); ++i) {
    actionUse(
        locks[i],
        [this, i, current, positions, name, animate, runMatching, onChangeTo, onChangeFrom] {
          // Must come before the step, while the dials still show the code being left. If code 0
          // is 1, 0 and the first dial turns from 1 to 2, this runs onChangeFrom[0], and the call
          // after the step looks for a code that starts with 2.
          runMatching(onChangeFrom);
          stepDial(*this, (*positions)[i], (*current)[i], name, animate);
          runMatching(onChangeTo);
        },
        predicate);
  }
  // No solved state is kept: pressing again on the same code runs its callback again. The
  // predicate guards the dials, not this button.
  actionUse(button, [runMatching, onSolved = std::move(onSolved)] { runMatching(onSolved); });
}

// ---------------------------------------------------------------- button-order locks

void Room::actionSequenceLock(const Sprites& locks, std::vector<int> combinations, Action onSolved,
                              Predicate predicate, Sprites blinks, double blinkTimeMultiplier) {
  // The solver below uses these numbers as indexes without a further check.
  for (int index : combinations)
    Assert(index >= 0 && index < static_cast<int>(locks.size()),
           "actionSequenceLock: the code names button " + std::to_string(index) + " of " +
               std::to_string(locks.size()));
  auto buttons = std::make_shared<const WeakSprites>(weakly(locks));
  // The buttons are switched off before the callback runs, so a callback that switches one on
  // again has the last word.
  Action solvedAction = [this, buttons, onSolved = std::move(onSolved)] {
    for (const auto& b : *buttons) mouseOff(b.lock());
    Utility::execute(onSolved);
  };
  // combinations is copied here, because the solver below moves from the original.
  actionMultiSequenceLock(locks, {combinations}, {solvedAction}, std::move(predicate), std::move(blinks),
                          blinkTimeMultiplier);
  auto autoSolve = [this, buttons, code = std::move(combinations)] {
    // Needs no reset first: matching looks at the latest presses, so whatever was pressed before
    // drops out of the window.
    for (int index : code) clickPart((*buttons)[static_cast<size_t>(index)].lock());
  };
  for (const auto& lock : locks) debugTrigger(lock, autoSolve);
}

void Room::actionMultiSequenceLock(const Sprites& locks, std::vector<std::vector<int>> combinationsList,
                                   std::vector<Action> onSolvedList, Predicate predicate, Sprites blinks,
                                   double blinkTimeMultiplier) {
  for (const auto& lock : locks) Assert(lock, "actionMultiSequenceLock: a button is missing");
  Assert(blinks.empty() || blinks.size() == locks.size(),
         "actionMultiSequenceLock: " + std::to_string(blinks.size()) + " blink pictures for " +
             std::to_string(locks.size()) + " buttons");
  size_t longest = 0;
  for (const auto& code : combinationsList) longest = std::max(longest, code.size());
  // As long as the longest code, since older presses cannot matter. -1 is no button's index and
  // marks places not yet filled.
  auto window = std::make_shared<std::vector<int>>(longest, -1);
  auto codes = std::make_shared<const std::vector<std::vector<int>>>(std::move(combinationsList));
  auto callbacks = std::make_shared<const std::vector<Action>>(std::move(onSolvedList));
  auto pictures = std::make_shared<const WeakSprites>(weakly(blinks));
  // Holds its state through shared pointers, so the copies given to the buttons all work on one
  // window.
  auto press = [window, codes, callbacks, pictures, blinkTimeMultiplier](int i) {
    // The window is empty when there are no codes or when none has an entry; back() would then be
    // invalid.
    if (!window->empty()) {
      // Moves the oldest press to the end, where the new one overwrites it. For the code 0, 1, 2,
      // the presses 3, 0, 1, 2 leave first 3, 0, 1 and then 0, 1, 2, which matches.
      std::rotate(window->begin(), window->begin() + 1, window->end());
      window->back() = i;
    }
    if (!pictures->empty())
      blinkPicture((*pictures)[static_cast<size_t>(i)], Duration::sequenceBlink() * blinkTimeMultiplier);
    // The first match in list order wins, so a short code listed ahead of a longer one with the
    // same ending hides the longer one.
    for (size_t c = 0; c < codes->size(); ++c) {
      if (!windowEndsWith(*window, (*codes)[c])) continue;
      // Emptied before the callback, so no press counts twice: for the code 1, 1, the second press
      // of 1 matches, the third does not and the fourth does again.
      std::fill(window->begin(), window->end(), -1);
      runEntry(*callbacks, c);
      return;
    }
  };
  for (size_t i = 0; i < locks.size(); ++i)
    actionUse(
        locks[i], [press, i] { press(static_cast<int>(i)); }, predicate);
}

// ---------------------------------------------------------------- item-order lock

void Room::actionItemSequence(const SpritePtr& target, Sprites items, std::vector<int> combinations,
                              Action onSolved, Predicate predicate) {
  Assert(target, "actionItemSequence: the target is missing");
  // With an empty order the first test in use would return at each click, and onSolved would never
  // run.
  Assert(!combinations.empty(), "actionItemSequence " + partName(target) + ": the order of use is empty");
  for (int index : combinations)
    Assert(index >= 0 && index < static_cast<int>(items.size()),
           "actionItemSequence " + partName(target) + ": the order names item " + std::to_string(index) +
               " of " + std::to_string(items.size()));
  // The number of right uses in a row, and so also the place in the order of the item due next.
  auto attempts = std::make_shared<size_t>(0);
  auto held = std::make_shared<const WeakSprites>(weakly(items));
  auto order = std::make_shared<const std::vector<int>>(std::move(combinations));
  WeakSprite weakTarget = target;
  // A used item that does not finish the order goes back to the strip, deselected.
  auto giveBack = [this](const SpritePtr& item) {
    // Removing also clears the selection. Adding appends, so the item comes back in the last slot.
    _inventory->removeItem(item);
    _inventory->addItem(item, true);
  };
  // For the order 1, 0: using item 1 raises attempts to 1 and gives it back; using item 0 raises
  // it to 2, which finishes the order.
  auto use = [this, attempts, held, order, weakTarget, onSolved, giveBack] {
    if (*attempts >= order->size()) return;  // solved: only a synthetic click gets here
    // A pointer of its own, since removeItem clears the inventory's selection while the item is
    // still needed here.
    const SpritePtr selected = _inventory ? _inventory->selectedItem() : nullptr;
    // An item foreign to this lock is ignored and costs no progress, unlike a wrong one among its
    // own items.
    if (!selected ||
        std::none_of(held->begin(), held->end(), [&](const WeakSprite& w) { return w.lock() == selected; }))
      return;
    if ((*held)[static_cast<size_t>((*order)[*attempts])].lock() != selected) {
      *attempts = 0;
      // The wrong use does not count as a new first step: with the order 0, 1, using item 0 twice
      // leaves attempts at 0.
      giveBack(selected);
      return;
    }
    if (++*attempts < order->size()) {
      giveBack(selected);
      return;
    }
    // Reached by the last right use. The loop below clears out all items of the lock, including
    // those the order does not name.
    mouseOff(weakTarget.lock());
    for (const auto& w : *held)
      if (auto item = w.lock(); item && _inventory->hasItem(item)) _inventory->removeItem(item);
    Utility::execute(onSolved);
  };
  actionUse(target, use, std::move(predicate));
  // It goes on from the uses made so far: starting the order again would count as a
  // wrong item and reset them, and an order such as 1, 0, 1 would then never finish.
  // It selects with recorded clicks in the strip, as the player does: the target
  // clicks alone would replay empty-handed and leave a restored room unsolved.
  debugTrigger(target, [this, attempts, held, order, weakTarget] {
    // Does nothing unless the strip holds all items of the lock. A sprite that is gone counts as
    // missing, since hasItem is false for null.
    for (const auto& w : *held)
      if (!_inventory->hasItem(w.lock())) return;
    for (size_t k = *attempts; k < order->size(); ++k) {
      auto item = (*held)[static_cast<size_t>((*order)[k])].lock();
      // A click on the item already selected would deselect it. After a use that does not finish
      // the order, giveBack has cleared the selection, so an order such as 1, 1 selects the item
      // anew.
      if (_inventory->selectedItem() != item) clickPart(item);
      clickPart(weakTarget.lock());
    }
  });
}

// ---------------------------------------------------------------- series actions

Action Room::actionSeriesNext(const SeriesPtr& series, Action onCorrect) {
  // The action may be kept longer than the room, so the token is tested before this is used.
  return [this, alive = aliveToken(), series, onCorrect = std::move(onCorrect)] {
    if (alive.expired() || !series) return;
    series->next(*this);
    // Tested after each step, so onCorrect runs again whenever a step lands on the correct state.
    if (series->correct()) Utility::execute(onCorrect);
  };
}

Action Room::actionSeriesPrevious(const SeriesPtr& series, Action onCorrect) {
  // Keeps the same guard and the same test as actionSeriesNext; the step goes the other way.
  return [this, alive = aliveToken(), series, onCorrect = std::move(onCorrect)] {
    if (alive.expired() || !series) return;
    series->previous(*this);
    if (series->correct()) Utility::execute(onCorrect);
  };
}

Action Room::actionSeriesSet(const SeriesPtr& series, const SpritePtr& target, Action onCorrect) {
  // The target is held weakly, so setSelected receives null once the sprite is gone.
  return [this, alive = aliveToken(), series, weakTarget = WeakSprite(target),
          onCorrect = std::move(onCorrect)] {
    if (alive.expired() || !series) return;
    series->setSelected(*this, weakTarget.lock());
    if (series->correct()) Utility::execute(onCorrect);
  };
}

}  // namespace qg
