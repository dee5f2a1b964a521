#pragma once
#include <string>
#include <vector>

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Dials that each step through their positions on a click; solved when every dial
// shows its correct position. A lock that starts on its code waits for a click.
class CombinationLock : public Puzzle {
 public:
  CombinationLock(Room& room, const Sprites& locks, const SpriteLists& combinations, Action onSolved,
                  std::string name, Predicate predicate, bool animate);

  // One position of each dial passes the test; a dial with none or several would
  // leave the puzzle's lists out of step with the document.
  static int onlyPosition(const SpritePtr& dial, const Sprites& positions,
                          bool (*test)(const InteractiveSprite&), const std::string& what);
  static void checkDials(const Sprites& locks, const SpriteLists& combinations, const std::string& name);
  // One step of a dial: the next position shows, from the last back to the first.
  static void stepDial(Room& room, const WeakSprites& positions, int& current, const std::string& name,
                       bool animate);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  void step(size_t dial);

  WeakSprites _dials;
  std::vector<WeakSprites> _positions;
  std::vector<int> _current;
  std::vector<int> _correct;
  Action _onSolved;
  std::string _name;
  bool _animate;
};

}  // namespace qg
