#pragma once
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Buttons pressed in order: a code is entered when it equals the last presses, and its
// callback runs. Each press blinks the button's picture, when there are pictures.
class MultiSequenceLock : public Puzzle {
 public:
  MultiSequenceLock(Room& room, const Sprites& locks, std::vector<std::vector<int>> combinationsList,
                    std::vector<Action> onSolvedList, Predicate predicate, const Sprites& blinks,
                    double blinkTimeMultiplier);

 protected:
  void bindParts() override;

 private:
  void press(int button);

  WeakSprites _buttons;
  std::vector<int> _window;  // the last presses, as long as the longest code
  std::vector<std::vector<int>> _codes;
  std::vector<Action> _callbacks;
  WeakSprites _pictures;
  double _blinkTimeMultiplier;
};

}  // namespace qg
