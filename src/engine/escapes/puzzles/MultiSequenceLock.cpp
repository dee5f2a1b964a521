/*
 * Remembers the latest button presses in a window of fixed length and looks for a code at its end
 * after each press. A match empties the window and runs the callback at the same index, so the
 * lock can be used again at once.
 */
#include "escapes/puzzles/MultiSequenceLock.h"

#include <algorithm>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

// The window rule: a code matches when it equals the window's last entries.
bool windowEndsWith(const std::vector<int>& window, const std::vector<int>& code) {
  // Compares backwards from the newest press: window -1, 2, 0 ends with code 2, 0. The size test
  // must come first, as std::equal would otherwise read past the start of the window.
  return code.size() <= window.size() && std::equal(code.rbegin(), code.rend(), window.rbegin());
}

// The blink of a pressed button: up to the picture's own opacity and back to 0. It
// ends at 0 also when it takes no time (a replay), as after a live blink.
void blinkPicture(const WeakSprite& weak, double seconds) {
  auto picture = weak.lock();
  if (!picture) return;
  // A quick second press may find the last blink still running; it is stopped before the opacity
  // is reset.
  Transition::stop(picture);
  picture->setAlpha(0);
  picture->setEnabled(true);
  Transition::blink(picture, seconds, {{rt::TweenProp::Alpha, picture->startAlpha()}}, 1, [weak] {
    if (auto p = weak.lock()) p->setAlpha(0);
  });
}

}  // namespace

MultiSequenceLock::MultiSequenceLock(Room& room, const Sprites& locks,
                                     std::vector<std::vector<int>> combinationsList,
                                     std::vector<Action> onSolvedList, Predicate predicate,
                                     const Sprites& blinks, double blinkTimeMultiplier)
    : Puzzle(room, std::move(predicate)), _blinkTimeMultiplier(blinkTimeMultiplier) {
  for (const auto& lock : locks) Assert(lock, "actionMultiSequenceLock: a button is missing");
  Assert(blinks.empty() || blinks.size() == locks.size(),
         "actionMultiSequenceLock: " + std::to_string(blinks.size()) + " blink pictures for " +
             std::to_string(locks.size()) + " buttons");
  size_t longest = 0;
  for (const auto& code : combinationsList) longest = std::max(longest, code.size());
  // No button has index -1, so these places match no press until they are filled.
  _window.assign(longest, -1);
  _codes = std::move(combinationsList);
  _callbacks = std::move(onSolvedList);
  _pictures = weakly(blinks);
  _buttons = weakly(locks);
}

void MultiSequenceLock::bindParts() {
  for (size_t i = 0; i < _buttons.size(); ++i)
    actionUse(
        _buttons[i].lock(), [self = self<MultiSequenceLock>(), i] { self->press(static_cast<int>(i)); },
        predicate());
}

void MultiSequenceLock::press(int button) {
  // Without this test an empty window would make the rotation and back() invalid. The rotation
  // drops the oldest press: 0, 1, 2 followed by button 3 becomes 1, 2, 3.
  if (!_window.empty()) {
    std::rotate(_window.begin(), _window.begin() + 1, _window.end());
    _window.back() = button;
  }
  if (!_pictures.empty())
    blinkPicture(_pictures[static_cast<size_t>(button)], Duration::sequenceBlink() * _blinkTimeMultiplier);
  // The first match in list order wins. With codes 1, 2 and then 0, 1, 2, the presses 0, 1, 2
  // enter the first one.
  for (size_t c = 0; c < _codes.size(); ++c) {
    if (!windowEndsWith(_window, _codes[c])) continue;
    // Emptied before the callback, so presses used by one code cannot count toward another.
    std::fill(_window.begin(), _window.end(), -1);
    if (c < _callbacks.size()) Utility::execute(_callbacks[c]);
    return;
  }
}

}  // namespace qg
