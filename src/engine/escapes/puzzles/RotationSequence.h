#pragma once
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Buttons around a turning part: a press turns it to face the button; solved when the
// last presses are the sequence.
class RotationSequence : public Puzzle {
 public:
  RotationSequence(Room& room, const Sprites& buttons, const SpritePtr& rotatingElement,
                   std::vector<int> sequence, Predicate predicate, Action onComplete);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void press(int button);

  WeakSprites _buttons;
  WeakSprite _turning;
  double _stepAngle;
  std::vector<int> _last;  // the last presses
  std::vector<int> _code;
  Action _onComplete;
};

}  // namespace qg
