/*
 * Lets the player join sources to destinations by clicking two parts in turn, each pair having its
 * own line sprite that is enabled while joined. The line sprites themselves hold the connections,
 * so there is no separate list to keep in step; only the pending choice is stored, in _selected,
 * with -1 for none. Clicks lead to click, which changes the lines and, after a second part is
 * chosen, tests for the solution.
 */
#include "escapes/puzzles/ConnectionPuzzle.h"

#include <algorithm>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"

namespace qg {

ConnectionPuzzle::ConnectionPuzzle(Room& room, const Sprites& sources, const Sprites& destinations,
                                   const SpriteLists& connections, const SpritePtr& marker,
                                   Predicate predicate, Action onComplete)
    : Puzzle(room, std::move(predicate)),
      _n(static_cast<int>(sources.size())),
      _marker(marker),
      _onComplete(std::move(onComplete)) {
  checkParts(sources, "actionConnectionInteraction sources");
  checkParts(destinations, "actionConnectionInteraction destinations");
  Assert(sources.size() == destinations.size(),
         "actionConnectionInteraction: " + std::to_string(sources.size()) + " sources for " +
             std::to_string(destinations.size()) + " destinations");
  checkTable(connections, sources.size(), destinations.size(), "actionConnectionInteraction lines");
  Assert(marker, "actionConnectionInteraction: the marker is missing");
  _lines = weakly(connections);
  // Sources and destinations share one numbering: sources take 0 to _n - 1 and destinations
  // follow. With three of each, part 4 is destination 1.
  Sprites partList = sources;
  partList.insert(partList.end(), destinations.begin(), destinations.end());
  _parts = weakly(partList);
}

// Each source is bound before the destination of its place.
void ConnectionPuzzle::bindParts() {
  for (int i = 0; i < _n; ++i)
    for (int part : {i, _n + i})
      bindPart(_parts[static_cast<size_t>(part)].lock(),
               [self = self<ConnectionPuzzle>(), part] { self->click(part); });
}

void ConnectionPuzzle::autoSolve() {
  rt::Log::write("NOTE(Varnek): debug solve connection puzzle not implemented yet.");
}

SpritePtr ConnectionPuzzle::line(int s, int d) const {
  return _lines[static_cast<size_t>(s)][static_cast<size_t>(d)].lock();
}

bool ConnectionPuzzle::shown(int s, int d) const {
  auto l = line(s, d);
  // A line sprite that no longer exists counts as not joined.
  return l && l->enabled();
}

// Scans a row of the table for a source and a column for a destination. With _n = 3, part 4 looks
// at column 1 of every source.
bool ConnectionPuzzle::hasConnection(int part) const {
  for (int other = 0; other < _n; ++other)
    if (part < _n ? shown(part, other) : shown(other, part - _n)) return true;
  return false;
}

void ConnectionPuzzle::clearSource(int s) {
  for (int d = 0; d < _n; ++d)
    if (auto l = line(s, d)) room().changeEnabledState(l, false);
}

// A source loses its lines; a destination, every line of the sources joined to it.
void ConnectionPuzzle::removeConnections(int part) {
  if (part < _n) {
    clearSource(part);
    return;
  }
  for (int s = 0; s < _n; ++s)
    if (shown(s, part - _n)) clearSource(s);
}

void ConnectionPuzzle::hideMarker() {
  if (auto m = _marker.lock()) room().changeEnabledState(m, false);
}

void ConnectionPuzzle::testSolved() {
  // The solved check comes first so that completion is not run twice.
  if (solved() || !tableRight(_lines)) return;
  finish(_parts, _onComplete);
}

void ConnectionPuzzle::click(int part) {
  const int other = _selected;
  // A second click on the chosen part cancels the choice and leaves the lines alone.
  if (other == part) {
    _selected = -1;
    hideMarker();
  } else if (other >= 0) {
    // Both parts are cleared before joining, so the new line is the only one at either end. This
    // happens even when both are on the same side, where no line follows.
    removeConnections(part);
    removeConnections(other);
    if ((part < _n) != (other < _n)) {
      // The lower number is the source, whichever was clicked first: parts 5 and 0 with _n = 3
      // give source 0 and destination 2.
      const int s = std::min(part, other), d = std::max(part, other) - _n;
      if (auto l = line(s, d)) room().changeEnabledState(l, true);
    }
    _selected = -1;
    hideMarker();
    testSolved();
  } else if (hasConnection(part)) {
    // The first click on a joined part only removes its lines; another click is needed to select
    // it.
    removeConnections(part);
  } else if (auto mark = _marker.lock()) {
    _selected = part;
    // The marker is moved before it is enabled, so it does not appear at its previous place.
    // Without a marker, no part becomes selected.
    placeMarker(mark, regionOrigin(_parts[static_cast<size_t>(part)].lock(), false));
    room().changeEnabledState(mark, true);
  }
}

}  // namespace qg
