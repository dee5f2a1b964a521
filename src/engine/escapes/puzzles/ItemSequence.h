#pragma once
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Items used on one target in a set order. A wrong item starts the order again; an item
// that does not finish it goes back to the strip, deselected. The finished order takes
// the items away.
class ItemSequence : public Puzzle {
 public:
  ItemSequence(Room& room, const SpritePtr& target, const Sprites& items, std::vector<int> combinations,
               Action onSolved, Predicate predicate);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void use();
  void giveBack(const SpritePtr& item);

  WeakSprite _target;
  WeakSprites _held;
  std::vector<int> _order;
  size_t _attempts = 0;
  Action _onSolved;
};

}  // namespace qg
