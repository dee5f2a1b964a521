#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// A target that shows one more piece a click; with the last piece shown the target
// hides and the puzzle is complete.
class ExpandPuzzle : public Puzzle {
 public:
  ExpandPuzzle(Room& room, const SpritePtr& target, const Sprites& pieces, Predicate predicate,
               Action onComplete);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void step();

  WeakSprite _target;
  WeakSprites _pieces;
  size_t _index = 0;  // the pieces shown
  Action _onComplete;
};

}  // namespace qg
