#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Parts laid around a pile: a part picked and then the pile puts its picture on top;
// the pile alone takes the top picture off. Solved when the pictures are stacked in
// order, the first part's on top.
class PilePuzzle : public Puzzle {
 public:
  PilePuzzle(Room& room, const Sprites& surroundingParts, const Sprites& partsOnPile,
             const SpritePtr& pileArea, const SpritePtr& marker, Predicate predicate, Action onComplete);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  static int positionOf(const SpritePtr& picture);
  void hideMarker();
  void finishPile();
  void testSolved();
  void pickPart(int part);
  void useWithSelection();
  void takeOff();
  void usePile();

  int _n;
  WeakSprites _around;
  WeakSprites _onPile;
  WeakSprite _area, _marker;
  int _selected = -1;
  int _top = -1;  // the place of the top picture in the pile's container
  Action _onComplete;
};

}  // namespace qg
