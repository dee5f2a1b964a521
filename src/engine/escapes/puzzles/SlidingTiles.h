#pragma once
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// A grid of cells, each of a kind (0 the empty one): a selected tile slides into an
// empty cell beside it. Solved when every cell holds its wanted kind (3: any kind).
class SlidingTiles : public Puzzle {
 public:
  SlidingTiles(Room& room, const Sprites& elements, int lineElementCount, const std::vector<int>& startTable,
               std::vector<int> solutionTable, const SpritePtr& marker, Predicate predicate,
               Action onComplete);

 protected:
  void bindParts() override;

 private:
  void click(const WeakSprite& weak);
  int positionOf(const SpritePtr& cell) const;
  bool adjacent(int p, int q) const;
  void select(const SpritePtr& tile);
  void slide(const SpritePtr& tile, int from, const SpritePtr& empty, int to);
  void testSolved();
  void hideMarker();

  WeakSprites _grid;  // entry p: the cell at grid position p
  int _lineElementCount;
  WeakSprite _selected;
  std::vector<int> _wanted;
  WeakSprite _marker;
  Action _onComplete;
};

}  // namespace qg
