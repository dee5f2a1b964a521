#pragma once
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// A button-order lock with one code (a MultiSequenceLock underneath): entering it turns
// the buttons' mouse off before the callback runs.
class SequenceLock : public Puzzle {
 public:
  SequenceLock(Room& room, const Sprites& locks, std::vector<int> combinations, Action onSolved,
               Predicate predicate, Sprites blinks, double blinkTimeMultiplier);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  WeakSprites _buttons;
  std::vector<int> _code;
  Action _onSolved;
  Sprites _blinks;
  double _blinkTimeMultiplier;
};

}  // namespace qg
