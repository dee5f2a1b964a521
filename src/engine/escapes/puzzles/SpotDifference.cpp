/*
 * Pairs each spot with a marker to flip to and completes when no spot is enabled. Each flip runs
 * found() on completion, which looks over all the spots instead of keeping a count, so the order
 * of finding does not matter.
 */
#include "escapes/puzzles/SpotDifference.h"

#include <algorithm>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Utility.h"

namespace qg {

SpotDifference::SpotDifference(Room& room, const Sprites& spots, const Sprites& markers, Predicate predicate,
                               Action onComplete)
    : Puzzle(room, std::move(predicate)), _markers(markers), _onComplete(std::move(onComplete)) {
  // bindParts() pairs the lists by index, so they must be equally long.
  Assert(spots.size() == markers.size(), "spots.length != markers.length");
  checkParts(spots, "actionSpotDifference spots");
  checkParts(markers, "actionSpotDifference markers");
  _spots = weakly(spots);
}

void SpotDifference::bindParts() {
  for (size_t i = 0; i < _spots.size(); ++i) {
    auto spot = _spots[i].lock();
    actionFlip(spot, _markers[i], predicate(), [self = self<SpotDifference>()] { self->found(); });
    debugTrigger(spot, solver());
  }
  // The puzzle lives as long as its bindings, and keeping this list would hold the markers just as
  // long.
  _markers.clear();
}

void SpotDifference::found() {
  if (std::none_of(_spots.begin(), _spots.end(), [](const WeakSprite& w) {
        auto spot = w.lock();
        // A spot that no longer exists counts as found.
        return spot && spot->enabled();
      }))
    Utility::execute(_onComplete);
}

void SpotDifference::autoSolve() {
  // Whether a spot is enabled is read just before its click, so those already found are passed
  // over.
  for (const auto& spot : strongly(_spots))
    if (spot && spot->enabled()) clickPart(spot);
}

}  // namespace qg
