#pragma once
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// A dial turned by a left and a right button, opened by reading its numbers in turn,
// changing direction between them.
class RotationLock : public Puzzle {
 public:
  RotationLock(Room& room, const SpritePtr& left, const SpritePtr& right, const SpritePtr& lock, int turns,
               std::vector<int> combinations, Predicate predicate, Action onComplete);

 protected:
  void bindParts() override;

 private:
  void turn(int way);
  // The number at the dial's top at a position; positions wrap both ways, so a last
  // number across the wrap is read as well from either side.
  int reads(int position) const { return _turns - ((position % _turns) + _turns) % _turns; }

  WeakSprites _buttons;
  WeakSprite _lock;
  int _turns;
  std::vector<int> _numbers;
  size_t _taken = 0;   // the numbers read so far
  int _direction = 0;  // the last turn's way
  int _value = 0;      // the dial's position
  Action _onComplete;
};

}  // namespace qg
