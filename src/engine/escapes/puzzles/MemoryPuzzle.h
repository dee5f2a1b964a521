#pragma once
#include <string>
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Pairs of cards: card k of the first list matches card k of the second. A matched
// pair stays up; a mismatch turns both back after a wait (in the hard game, every
// matched pair too).
class MemoryPuzzle : public Puzzle {
 public:
  MemoryPuzzle(Room& room, const Sprites& cardsX, const SpriteLists& combinationsX, const Sprites& cardsY,
               const SpriteLists& combinationsY, Action onSolved, const std::string& name,
               Predicate predicate, bool hard);

 protected:
  void bindParts() override;
  void autoSolve() override;
  bool accepting() const override { return !_blocked; }

 private:
  SpritePtr card(int c) const { return _all[static_cast<size_t>(c)].lock(); }
  void turnUp(int c);
  void turnBack(int first, int second);
  void endTurnBack(int first, int second, const WeakSprites& suspended);

  WeakSprites _all;
  std::vector<SeriesPtr> _series;
  std::vector<SeriesPtr> _solvedSeries;
  int _pairs;
  int _opened = -1;  // the card turned up first, as a place in `_all`
  bool _blocked = false;
  bool _hard;
  Action _onSolved;
};

}  // namespace qg
