/*
 * Tracks the position of each dial in _current and compares that list with every code whenever
 * something happens. A dial click goes through step, which reports the codes left and reached
 * around the turn; the button reports the codes shown at that moment. The three callback lists
 * share the index of _codes.
 */
#include "escapes/puzzles/MultiCombinationLock.h"

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/puzzles/CombinationLock.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Utility.h"

namespace qg {

MultiCombinationLock::MultiCombinationLock(Room& room, const Sprites& locks, const SpriteLists& combinations,
                                           const SpritePtr& button, std::vector<std::vector<int>> solutions,
                                           std::vector<Action> onSolved, std::vector<Action> onChangeTo,
                                           std::vector<Action> onChangeFrom, std::string name,
                                           Predicate predicate, bool animate)
    : Puzzle(room, std::move(predicate)),
      _button(button),
      _onSolved(std::move(onSolved)),
      _onChangeTo(std::move(onChangeTo)),
      _onChangeFrom(std::move(onChangeFrom)),
      _name(std::move(name)),
      _animate(animate) {
  // Checked before the loop below, which indexes combinations by dial.
  CombinationLock::checkDials(locks, combinations, _name);
  Assert(button, _name + ": the confirm button is missing");
  for (size_t c = 0; c < solutions.size(); ++c)
    Assert(solutions[c].size() == locks.size(), _name + ": code " + std::to_string(c) + " has " +
                                                    std::to_string(solutions[c].size()) + " entries for " +
                                                    std::to_string(locks.size()) + " dials");
  // The starting position comes from the picture that is enabled now, so _current agrees with the
  // screen before the first click.
  for (size_t i = 0; i < locks.size(); ++i)
    _current.push_back(CombinationLock::onlyPosition(
        locks[i], combinations[i], [](const InteractiveSprite& s) { return s.enabled(); }, "shown"));
  _codes = std::move(solutions);
  _dials = weakly(locks);
  _positions = weakly(combinations);
}

void MultiCombinationLock::bindParts() {
  auto self = this->self<MultiCombinationLock>();
  for (size_t i = 0; i < _dials.size(); ++i)
    actionUse(
        _dials[i].lock(), [self, i] { self->step(i); }, predicate());
  actionUse(_button.lock(), [self] { self->runMatching(self->_onSolved); });
}

void MultiCombinationLock::step(size_t dial) {
  // The order matters because runMatching reads _current. If the dials show 1, 2 and that is a
  // code, its leaving callback must run before stepDial changes the entry; the reaching callbacks
  // need the new value.
  runMatching(_onChangeFrom);
  CombinationLock::stepDial(room(), _positions[dial], _current[dial], _name, _animate);
  runMatching(_onChangeTo);
}

void MultiCombinationLock::runMatching(const std::vector<Action>& callbacks) const {
  // A callback list may be shorter than the codes; a code past its end runs nothing. Equal codes
  // each run their own callback.
  for (size_t c = 0; c < _codes.size(); ++c)
    if (_current == _codes[c] && c < callbacks.size()) Utility::execute(callbacks[c]);
}

}  // namespace qg
