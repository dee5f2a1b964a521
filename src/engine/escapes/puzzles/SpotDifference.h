#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Spots that each flip to their marker on a click; complete when no spot shows.
class SpotDifference : public Puzzle {
 public:
  SpotDifference(Room& room, const Sprites& spots, const Sprites& markers, Predicate predicate,
                 Action onComplete);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void found();

  WeakSprites _spots;
  Sprites _markers;  // handed to the flips, then let go
  Action _onComplete;
};

}  // namespace qg
