/*
 * Carries out the steps the puzzles share and passes their other requests on to the Room.
 * bindPart() puts a part's click behind gate() and its right click on autoSolve(), and finish()
 * sets the solved flag that closes that gate. The closures made here hold the puzzle through
 * shared_from_this(), so a shared_ptr must own it before its parts are bound, as install() sees
 * to.
 */
#include "escapes/puzzles/Puzzle.h"

#include "escapes/Room.h"
#include "util/Utility.h"

namespace qg {

Predicate Puzzle::gate() {
  return [self = shared_from_this()] {
    return !self->_solved && self->accepting() && Room::evaluatePredicate(self->_predicate);
  };
}

Action Puzzle::solver() {
  return [self = shared_from_this()] { self->autoSolve(); };
}

void Puzzle::bindPart(const SpritePtr& part, Action onClick) {
  _room.actionUse(part, std::move(onClick), gate());
  debugTrigger(part, solver());
}

void Puzzle::finish(const WeakSprites& parts, const Action& onComplete) {
  // Set before the callback, so whatever that runs already finds the puzzle solved and its gate
  // shut.
  _solved = true;
  for (const auto& part : parts) mouseOff(part.lock());
  Utility::execute(onComplete);
}

void Puzzle::afterWait(double seconds, Action then) {
  // Here `then` runs before afterWait() returns, so a caller must have its own state ready before
  // calling.
  if (seconds <= 0) {
    Utility::execute(then);
    return;
  }
  // The room is given milliseconds: 0.5 seconds goes over as 500.
  _room.scheduleOwned(seconds * 1000, std::move(then));
}

void Puzzle::actionUse(const SpritePtr& area, AreaAction action, Predicate predicate, Action onComplete) {
  _room.actionUse(area, std::move(action), std::move(predicate), std::move(onComplete));
}

void Puzzle::actionFlip(const SpritePtr& target, const FlippablePtr& newTarget, Predicate predicate,
                        Action onComplete) {
  _room.actionFlip(target, newTarget, std::move(predicate), std::move(onComplete));
}

Action Puzzle::actionAddItem(const SpritePtr& item) {
  return _room.actionAddItem(item);
}

Action Puzzle::actionSeriesNext(const SeriesPtr& series) {
  return _room.actionSeriesNext(series);
}

Predicate Puzzle::predicateItem(const SpritePtr& item) {
  return _room.predicateItem(item);
}

void Puzzle::clickPart(const SpritePtr& part) {
  _room.clickPart(part);
}

void Puzzle::debugTrigger(const SpritePtr& part, Action callback) {
  _room.debugTrigger(part, std::move(callback));
}

void Puzzle::mouseOff(const SpritePtr& part) {
  Room::mouseOff(part);
}

void Puzzle::mouseOn(const SpritePtr& part) {
  Room::mouseOn(part);
}

}  // namespace qg
