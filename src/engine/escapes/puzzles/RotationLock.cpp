/*
 * Opens a dial lock when its numbers are reached in order. Both buttons call turn(), which keeps
 * the dial's position, the last direction and how many numbers are taken, and changes them in
 * step. A number before the last is taken when the direction changes while the dial reads it; the
 * last is taken on arrival.
 */
#include "escapes/puzzles/RotationLock.h"

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

RotationLock::RotationLock(Room& room, const SpritePtr& left, const SpritePtr& right, const SpritePtr& lock,
                           int turns, std::vector<int> combinations, Predicate predicate, Action onComplete)
    : Puzzle(room, std::move(predicate)), _lock(lock), _turns(turns), _onComplete(std::move(onComplete)) {
  Assert(left && right && lock, "actionRotationLock: a button or the dial is missing");
  Assert(turns > 0, "actionRotationLock " + partName(lock) + ": a dial needs at least one position");
  for (int number : combinations)
    Assert(number >= 1 && number <= turns,
           "actionRotationLock " + partName(lock) + ": the dial has no number " + std::to_string(number));
  _numbers = std::move(combinations);
  _buttons = weakly(Sprites{left, right});
}

void RotationLock::bindParts() {
  auto self = this->self<RotationLock>();
  // These clicks pass the room's condition alone, not gate(); turn() ends the play by switching
  // the buttons' mouse off.
  actionUse(
      _buttons[0].lock(), [self] { self->turn(-1); }, predicate());
  actionUse(
      _buttons[1].lock(), [self] { self->turn(+1); }, predicate());
}

void RotationLock::turn(int way) {
  // A change of direction away from the awaited number takes it, and away from another number
  // starts over. With 10 positions and numbers 3, 8, seven right turns bring position 7, which
  // reads 3; the first left turn takes it, and the fifth would reach position 2, which reads 8,
  // and opens the lock.
  if (way != _direction) {
    const bool onIt = _taken < _numbers.size() && reads(_value) == _numbers[_taken];
    _taken = onIt ? _taken + 1 : 0;
  }
  // The empty test keeps size() - 1 from wrapping round; with no numbers at all, the first turn
  // opens the lock.
  if (!_numbers.empty() && _taken == _numbers.size() - 1 && reads(_value + way) == _numbers.back()) ++_taken;
  if (_taken >= _numbers.size()) {
    for (const auto& b : _buttons) mouseOff(b.lock());
    Utility::execute(_onComplete);
    return;
  }
  // C++ gives a negative remainder for a negative number, so the turns are added back: with 10,
  // position 0 turned by -1 becomes 9.
  _value = ((_value + way) % _turns + _turns) % _turns;
  _direction = way;
  if (auto dial = _lock.lock()) {
    Transition::stop(dial);
    // A fixed quarter second, also when animations are off.
    Transition::to(dial, 0.25, {{rt::TweenProp::Rotation, dial->rotation() + way * 360.0 / _turns}});
  }
}

}  // namespace qg
