/*
 * Compares the latest button presses with a code and turns a part to face the button pressed.
 * press() keeps a window no longer than the code, so a wrong press needs no reset and simply drops
 * out in time. The auto-solver clicks the code's buttons in order, which replaces whatever the
 * window held.
 */
#include "escapes/puzzles/RotationSequence.h"

#include <algorithm>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Duration.h"
#include "util/Transition.h"

namespace qg {

RotationSequence::RotationSequence(Room& room, const Sprites& buttons, const SpritePtr& rotatingElement,
                                   std::vector<int> sequence, Predicate predicate, Action onComplete)
    : Puzzle(room, std::move(predicate)), _turning(rotatingElement), _onComplete(std::move(onComplete)) {
  checkParts(buttons, "actionRotationSequence");
  Assert(rotatingElement, "actionRotationSequence: the turning part is missing");
  // The checked indices are later used unguarded by autoSolve() to pick buttons.
  for (int index : sequence)
    Assert(index >= 0 && index < static_cast<int>(buttons.size()),
           "actionRotationSequence " + partName(rotatingElement) + ": the sequence names button " +
               std::to_string(index) + " of " + std::to_string(buttons.size()));
  // The max keeps an empty button list from dividing by zero. Four buttons lie 90 degrees apart,
  // so button 3 is faced at 270.
  _stepAngle = 360.0 / static_cast<double>(std::max<size_t>(buttons.size(), 1));
  _code = std::move(sequence);
  _buttons = weakly(buttons);
}

void RotationSequence::bindParts() {
  for (size_t i = 0; i < _buttons.size(); ++i)
    bindPart(_buttons[i].lock(), [self = self<RotationSequence>(), i] { self->press(static_cast<int>(i)); });
}

void RotationSequence::press(int button) {
  _last.push_back(button);
  // For the code 0, 2, 1, the presses 0, 0, 2, 1 drop the first 0 and match. An empty code leaves
  // an empty window, which matches on the first press.
  if (_last.size() > _code.size()) _last.erase(_last.begin());
  if (auto turning = _turning.lock()) {
    Transition::stop(turning);
    Transition::to(turning, Duration::puzzleRotation(), {{rt::TweenProp::Rotation, button * _stepAngle}});
  }
  if (solved() || _last != _code) return;
  finish(_buttons, _onComplete);
}

void RotationSequence::autoSolve() {
  for (int index : _code) clickPart(_buttons[static_cast<size_t>(index)].lock());
}

}  // namespace qg
