#pragma once
#include <vector>

#include "escapes/PartRefs.h"

namespace qg {

// The lever lock's state: one row of buttons turns whichever dial the shown switch state
// chooses; each press counts as button + switch state x buttons, and the lock opens when
// the last presses are the code. Holds its parts weakly: their click bindings hold it.
class LeverRotationSequence {
 public:
  LeverRotationSequence(const Sprites& buttons, const Sprites& rotatingElements,
                        const Sprites& switchElements, std::vector<int> sequence);

  // The first shown switch state, or -1 when none is shown.
  int switchState() const;
  // Appends the press to the window and turns the chosen dial; true when this press
  // completes the code (once: the lock is solved from then on).
  bool press(int button);
  bool solved() const { return _solved; }
  const std::vector<int>& lastIndicies() const { return _lastIndicies; }
  // The parts that stop taking clicks once solved: the buttons and the switch states.
  Sprites parts() const;

 private:
  WeakSprites _buttons;
  WeakSprites _rotatingElements;
  WeakSprites _switchElements;
  std::vector<int> _sequence;
  double _step;
  std::vector<int> _lastIndicies;
  int _currentIndex = -1;
  bool _solved = false;
};

}  // namespace qg
