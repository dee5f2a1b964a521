#pragma once
#include <string>
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Dials with several codes: a dial's step runs the change callbacks of the codes it
// leaves and reaches, the confirm button the solved callback of every code shown.
// It is never done: the codes can be entered again.
class MultiCombinationLock : public Puzzle {
 public:
  MultiCombinationLock(Room& room, const Sprites& locks, const SpriteLists& combinations,
                       const SpritePtr& button, std::vector<std::vector<int>> solutions,
                       std::vector<Action> onSolved, std::vector<Action> onChangeTo,
                       std::vector<Action> onChangeFrom, std::string name, Predicate predicate, bool animate);

 protected:
  void bindParts() override;

 private:
  void step(size_t dial);
  // Runs, in code order, the callback of every code the dials show now.
  void runMatching(const std::vector<Action>& callbacks) const;

  WeakSprites _dials;
  WeakSprite _button;
  std::vector<WeakSprites> _positions;
  std::vector<int> _current;
  std::vector<std::vector<int>> _codes;
  std::vector<Action> _onSolved, _onChangeTo, _onChangeFrom;
  std::string _name;
  bool _animate;
};

}  // namespace qg
