#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Parts that each turn a step on a click, from a seeded start; solved when every part
// stands upright.
class RotationPuzzle : public Puzzle {
 public:
  RotationPuzzle(Room& room, const Sprites& elements, int turns, Predicate predicate, Action onComplete,
                 int seed, bool animate);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void turn(const WeakSprite& weak);

  WeakSprites _parts;
  int _turns;
  double _stepAngle;
  bool _animate;
  Action _onComplete;
};

}  // namespace qg
