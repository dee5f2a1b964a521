#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Parts shuffled over each other's places: a click selects a part (the marker shows
// on it), a second click swaps the two; solved when every part is home.
class SwapPuzzle : public Puzzle {
 public:
  SwapPuzzle(Room& room, const Sprites& elements, const SpritePtr& marker, Predicate predicate,
             Action onComplete, int seed);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void click(int part);
  bool allHome() const;

  WeakSprites _parts;
  WeakSprite _marker;
  int _selected = -1;
  Action _onComplete;
};

}  // namespace qg
