/*
 * Runs a lock of stepping dials. The constructor checks the lists and reads each dial's starting
 * and correct index from its position sprites; bindParts then routes clicks to step, which
 * advances one dial and compares all indexes with the code. From then on _current is the lock's
 * own record, not read back from the sprites, so position changes must go through stepDial to stay
 * in step.
 */
#include "escapes/puzzles/CombinationLock.h"

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"

namespace qg {

namespace {

bool isShown(const InteractiveSprite& s) {
  return s.enabled();
}
bool isCorrect(const InteractiveSprite& s) {
  return s.isCorrect;
}

}  // namespace

int CombinationLock::onlyPosition(const SpritePtr& dial, const Sprites& positions,
                                  bool (*test)(const InteractiveSprite&), const std::string& what) {
  // Keeps the first match but counts them all, so the assertion can report how many were found.
  int found = -1;
  int count = 0;
  for (size_t p = 0; p < positions.size(); ++p) {
    Assert(positions[p], partName(dial) + ": position " + std::to_string(p) + " is missing");
    if (!test(*positions[p])) continue;
    if (found < 0) found = static_cast<int>(p);
    ++count;
  }
  Assert(count == 1, partName(dial) + ": a dial needs exactly one " + what + " position, it has " +
                         std::to_string(count));
  return found;
}

void CombinationLock::checkDials(const Sprites& locks, const SpriteLists& combinations,
                                 const std::string& name) {
  Assert(locks.size() == combinations.size(), name + ": " + std::to_string(locks.size()) + " dials but " +
                                                  std::to_string(combinations.size()) + " position lists");
  for (const auto& dial : locks) Assert(dial, name + ": a dial is missing");
}

// The list must not be empty, because its size is the divisor; the constructor ensures this by
// requiring one shown position per dial. With four positions, index 3 steps to (3 + 1) % 4 = 0.
void CombinationLock::stepDial(Room& room, const WeakSprites& positions, int& current,
                               const std::string& name, bool animate) {
  const int old = current;
  current = (old + 1) % static_cast<int>(positions.size());
  room.announce(name + ".next");
  // The old position is hidden before the new one is shown, so a dial with a single position ends
  // up shown. If a sprite is gone, its change is skipped but the index still moves.
  if (auto p = positions[static_cast<size_t>(old)].lock()) room.changeEnabledState(p, false, animate);
  if (auto p = positions[static_cast<size_t>(current)].lock()) room.changeEnabledState(p, true, animate);
}

CombinationLock::CombinationLock(Room& room, const Sprites& locks, const SpriteLists& combinations,
                                 Action onSolved, std::string name, Predicate predicate, bool animate)
    : Puzzle(room, std::move(predicate)),
      _onSolved(std::move(onSolved)),
      _name(std::move(name)),
      _animate(animate) {
  checkDials(locks, combinations, _name);
  for (size_t i = 0; i < locks.size(); ++i) {
    _current.push_back(onlyPosition(locks[i], combinations[i], isShown, "shown"));
    _correct.push_back(onlyPosition(locks[i], combinations[i], isCorrect, "correct"));
  }
  _dials = weakly(locks);
  _positions = weakly(combinations);
}

void CombinationLock::bindParts() {
  for (size_t i = 0; i < _dials.size(); ++i)
    bindPart(_dials[i].lock(), [self = self<CombinationLock>(), i] { self->step(i); });
}

// Solved is tested only after a step.
void CombinationLock::step(size_t dial) {
  stepDial(room(), _positions[dial], _current[dial], _name, _animate);
  // Once solved, later steps still turn the dial but cannot finish the puzzle again.
  if (solved() || _current != _correct) return;
  finish(_dials, _onSolved);
}

void CombinationLock::autoSolve() {
  for (size_t k = 0; k < _dials.size(); ++k) {
    // Goes through ordinary clicks, so the last one needed finishes the puzzle through step. With
    // four positions, going from 3 to 1 takes two clicks, by way of 0.
    for (size_t tries = 0; _current[k] != _correct[k]; ++tries) {
      const int before = _current[k];
      if (tries < _positions[k].size()) clickPart(_dials[k].lock());
      // An unchanged index means the click had no effect, or that the dial has used up one try per
      // position and was not clicked. Either way, stopping here prevents an endless loop.
      if (_current[k] == before) {
        rt::Log::write("NOTE(Varnek): Auto-solver stopped: " + partName(_dials[k].lock()) +
                       " does not turn.");
        return;
      }
    }
  }
}

}  // namespace qg
