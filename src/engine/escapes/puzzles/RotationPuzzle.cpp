/*
 * Deals each part a seeded number of steps and turns it one further on a click, until each count
 * is a whole number of full turns. The count in the part's `data` is the truth and the rotation is
 * worked out from it, so solving does not wait for the animation. The auto-solver goes through the
 * same clicks.
 */
#include "escapes/puzzles/RotationPuzzle.h"

#include <cmath>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Xorshift.h"

namespace qg {

RotationPuzzle::RotationPuzzle(Room& room, const Sprites& elements, int turns, Predicate predicate,
                               Action onComplete, int seed, bool animate)
    : Puzzle(room, std::move(predicate)),
      _turns(turns),
      _animate(animate),
      _onComplete(std::move(onComplete)) {
  checkParts(elements, "actionRotationInteraction");
  Assert(turns > 0, "actionRotationInteraction: a full turn needs at least one step");
  _stepAngle = 360.0 / turns;
  Xorshift generator(seed + room.roomSeed());
  for (const auto& part : elements) {
    // With 4 turns, a draw of 0.6 gives floor(2.4) = 2 steps, shown as 180 degrees. The value must
    // be stored as an int for turnsOf() to read it.
    part->data = static_cast<int>(std::floor(generator.generatePercent() * turns));
    Transition::apply(part, {{rt::TweenProp::Rotation, turnsOf(part) * _stepAngle}});
  }
  _parts = weakly(elements);
}

void RotationPuzzle::bindParts() {
  for (const auto& weak : _parts)
    bindPart(weak.lock(), [self = self<RotationPuzzle>(), weak] { self->turn(weak); });
}

void RotationPuzzle::turn(const WeakSprite& weak) {
  auto part = weak.lock();
  if (!part) return;
  // The count is not wrapped, so the tween keeps going forward: with 4 turns, step 3 to 4 runs
  // from 270 to 360 degrees instead of back to 0.
  part->data = turnsOf(part) + 1;
  // The new angle comes from the count, not from where the stopped tween left the part, so quick
  // clicks lose no rotation.
  Transition::stop(part);
  const rt::TweenProps angle{{rt::TweenProp::Rotation, turnsOf(part) * _stepAngle}};
  _animate ? Transition::to(part, Duration::puzzleRotation(), angle) : Transition::apply(part, angle);
  if (solved()) return;
  for (const auto& w : _parts)
    if (auto p = w.lock(); !p || turnsOf(p) % _turns != 0) return;
  finish(_parts, _onComplete);
}

void RotationPuzzle::autoSolve() {
  for (const auto& weak : _parts) {
    for (auto part = weak.lock(); part && turnsOf(part) % _turns != 0;) {
      const int before = turnsOf(part);
      clickPart(part);
      // A click that changes nothing, as when the room's condition refuses it, would repeat
      // forever in this loop, so the run ends here.
      if (turnsOf(part) == before) {
        rt::Log::write("NOTE(Varnek): Auto-solver stopped: " + partName(part) + " does not turn.");
        return;
      }
    }
  }
}

}  // namespace qg
