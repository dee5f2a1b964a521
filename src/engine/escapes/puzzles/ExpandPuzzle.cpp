/*
 * Counts clicks on the target in _index and shows the piece at that place each time; the step that
 * reaches the end also hides the target and runs the completion action.
 */
#include "escapes/puzzles/ExpandPuzzle.h"

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Utility.h"

namespace qg {

ExpandPuzzle::ExpandPuzzle(Room& room, const SpritePtr& target, const Sprites& pieces, Predicate predicate,
                           Action onComplete)
    : Puzzle(room, std::move(predicate)), _target(target), _onComplete(std::move(onComplete)) {
  Assert(target, "actionExpand: the target is missing");
  checkParts(pieces, "actionExpand " + partName(target));
  _pieces = weakly(pieces);
}

void ExpandPuzzle::bindParts() {
  actionUse(
      _target.lock(), [self = self<ExpandPuzzle>()] { self->step(); }, predicate());
  debugTrigger(_target.lock(), solver());
}

void ExpandPuzzle::step() {
  if (_index < _pieces.size()) {
    if (auto piece = _pieces[_index].lock()) room().changeEnabledState(piece, true);
    ++_index;
  }
  // With 3 pieces, the third step raises _index from 2 to 3 and falls through to the completion in
  // the same click. An empty list completes on the first click.
  if (_index < _pieces.size()) return;
  if (auto t = _target.lock()) room().changeEnabledState(t, false);
  Utility::execute(_onComplete);
}

// Direct steps, not clicks: nothing is recorded and a replay does not repeat them.
void ExpandPuzzle::autoSolve() {
  while (_index < _pieces.size()) step();
}

}  // namespace qg
