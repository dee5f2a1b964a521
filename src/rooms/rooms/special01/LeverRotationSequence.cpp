/*
 * Keeps the lever lock's window of recent presses and turns the dial that the shown switch
 * selects. A press is encoded first, then the dial moves, and last the window is compared with the
 * code, so the dial turns even when the press solves nothing.
 */
#include "rooms/special01/LeverRotationSequence.h"

#include <algorithm>

#include "util/Duration.h"
#include "util/Transition.h"

namespace qg {

// Four buttons give a step of 90 degrees; the minimum of 1 avoids dividing by zero for an empty
// row.
LeverRotationSequence::LeverRotationSequence(const Sprites& buttons, const Sprites& rotatingElements,
                                             const Sprites& switchElements, std::vector<int> sequence)
    : _buttons(weakly(buttons)),
      _rotatingElements(weakly(rotatingElements)),
      _switchElements(weakly(switchElements)),
      _sequence(std::move(sequence)),
      _step(360.0 / static_cast<double>(std::max<size_t>(buttons.size(), 1))) {
  checkParts(buttons, "customActionRotationSequence buttons");
  checkParts(rotatingElements, "customActionRotationSequence dials");
  checkParts(switchElements, "customActionRotationSequence switches");
}

int LeverRotationSequence::switchState() const {
  for (size_t i = 0; i < _switchElements.size(); ++i)
    if (auto element = _switchElements[i].lock(); element && element->enabled()) return static_cast<int>(i);
  return -1;
}

bool LeverRotationSequence::press(int button) {
  _currentIndex = button;
  const int turns = static_cast<int>(_buttons.size());
  // With four buttons, button 2 counts as 2 under switch 0 and as 2 + 1 * 4 = 6 under switch 1.
  _lastIndicies.push_back(_currentIndex + switchState() * turns);
  if (_lastIndicies.size() > _sequence.size()) _lastIndicies.erase(_lastIndicies.begin());
  // No switch shown: no dial to turn, the press only fills the window.
  const int s = switchState();
  if (s >= 0 && static_cast<size_t>(s) < _rotatingElements.size())
    if (auto dial = _rotatingElements[static_cast<size_t>(s)].lock()) {
      Transition::stop(dial);
      // The angle is absolute, so pressing the same button again aims the dial at the same place.
      Transition::to(dial, Duration::puzzleRotation(), {{rt::TweenProp::Rotation, _currentIndex * _step}});
    }
  // Vectors of different length are unequal, so a window still filling cannot match.
  if (_solved || _lastIndicies != _sequence) return false;
  _solved = true;
  return true;
}

Sprites LeverRotationSequence::parts() const {
  Sprites out = strongly(_buttons);
  for (const auto& element : strongly(_switchElements)) out.push_back(element);
  return out;
}

}  // namespace qg
