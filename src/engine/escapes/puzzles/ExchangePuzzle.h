#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Spots that take items: a click on an empty spot places the selected item of the
// collection (its picture shows there), a click on a taken spot gives its item back.
// Solved when exactly the correct pictures show.
class ExchangePuzzle : public Puzzle {
 public:
  ExchangePuzzle(Room& room, const Sprites& spots, const SpriteLists& individualElements,
                 const Sprites& itemCollection, Action onComplete, Predicate predicate);

 protected:
  void bindParts() override;

 private:
  void place(size_t spot);

  WeakSprites _spots;
  WeakLists _pictures;  // row: a spot; column: an item of the collection
  WeakSprites _items;
  Action _onComplete;
};

}  // namespace qg
