/*
 * Wraps a one-code lock around MultiSequenceLock, which is given the clicks, the code and the
 * blinks. This object adds the step that switches the buttons off on success and an auto-solver
 * that clicks the code through. Its right-click triggers hold it after bindParts() has installed
 * the inner lock.
 */
#include "escapes/puzzles/SequenceLock.h"

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/puzzles/MultiSequenceLock.h"
#include "util/Utility.h"

namespace qg {

SequenceLock::SequenceLock(Room& room, const Sprites& locks, std::vector<int> combinations, Action onSolved,
                           Predicate predicate, Sprites blinks, double blinkTimeMultiplier)
    : Puzzle(room, std::move(predicate)),
      _code(std::move(combinations)),
      _onSolved(std::move(onSolved)),
      _blinks(std::move(blinks)),
      _blinkTimeMultiplier(blinkTimeMultiplier) {
  // `combinations` has been moved from by now, so the check reads the member.
  for (int index : _code)
    Assert(index >= 0 && index < static_cast<int>(locks.size()),
           "actionSequenceLock: the code names button " + std::to_string(index) + " of " +
               std::to_string(locks.size()));
  _buttons = weakly(locks);
}

void SequenceLock::bindParts() {
  const Sprites locks = strongly(_buttons);
  // The callback is moved out of the member, so binding can be done once. The buttons are captured
  // weakly, so this closure does not keep them alive.
  Action solvedAction = [buttons = _buttons, onSolved = std::move(_onSolved)] {
    for (const auto& b : buttons) mouseOff(b.lock());
    Utility::execute(onSolved);
  };
  Puzzle::install<MultiSequenceLock>(room(), locks, std::vector<std::vector<int>>{_code},
                                     std::vector<Action>{solvedAction}, predicate(), _blinks,
                                     _blinkTimeMultiplier);
  // The strong references are dropped here, or this object would hold the blink pictures as long
  // as its triggers last.
  _blinks.clear();
  for (const auto& lock : locks) debugTrigger(lock, solver());
}

void SequenceLock::autoSolve() {
  for (int index : _code) clickPart(_buttons[static_cast<size_t>(index)].lock());
}

}  // namespace qg
