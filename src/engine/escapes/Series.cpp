/*
 * Keeps one index into a list of scene objects, -1 meaning none, and sends changes after
 * construction through select(), which has the room hide the old element and show the new.
 * Stepping and choosing an object also announce a message built from the series' name; setIndex
 * and swap add none of their own.
 */
#include "escapes/Series.h"

#include <algorithm>
#include <utility>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"

namespace qg {

Series::Series(std::string name, Sprites series, const SpritePtr& selected, bool repeat)
    : _name(std::move(name)), _series(std::move(series)), _repeat(repeat) {
  // A given element sets the index even when it is not enabled; one outside the series gives -1.
  // Nothing is shown or hidden here.
  if (selected) {
    _index = placeOf(selected);
    return;
  }
  auto shown =
      std::find_if(_series.begin(), _series.end(), [](const SpritePtr& e) { return e && e->enabled(); });
  _index = shown == _series.end() ? -1 : static_cast<int>(shown - _series.begin());
}

SpritePtr Series::selected() const {
  return _index < 0 ? nullptr : _series[static_cast<size_t>(_index)];
}

bool Series::correct() const {
  auto element = selected();
  return element && element->isCorrect;
}

// An empty list counts as correct; a null series or one with nothing selected makes the result
// false.
bool Series::seriesCorrect(const std::vector<SeriesPtr>& list) {
  return std::all_of(list.begin(), list.end(), [](const SeriesPtr& s) { return s && s->correct(); });
}

void Series::next(Room& room) {
  const int n = static_cast<int>(_series.size());
  if (n == 0) return;
  const int old = _index;
  int value = 0;
  // From place 2 of three, repeat wraps to 0; without it the index stays 2 and no ".next" goes
  // out.
  if (old >= 0) value = _repeat ? (old + 1) % n : std::min(old + 1, n - 1);
  select(room, value);
  if (selected() && _index != old) room.announce(_name + ".next");
}

void Series::previous(Room& room) {
  const int n = static_cast<int>(_series.size());
  if (n == 0) return;
  const int old = _index;
  // With nothing selected, stepping back also starts at place 0, not at the end.
  int value = 0;
  if (old >= 0) value = _repeat ? (old == 0 ? n - 1 : old - 1) : std::max(old - 1, 0);
  select(room, value);
  if (selected() && _index != old) room.announce(_name + ".previous");
}

void Series::setSelected(Room& room, const SpritePtr& object) {
  // Null or an object outside the series clears the selection, and then no ".set" follows.
  select(room, placeOf(object));
  if (selected()) room.announce(_name + ".set");
}

void Series::setIndex(Room& room, int value) {
  Assert(value >= -1 && value < static_cast<int>(_series.size()),
         "Series " + _name + ": index " + std::to_string(value) + " is not a place of the series");
  select(room, value);
}

// Both indexes are read first, since the first setIndex overwrites one of them. Each must be -1 or
// a place in the other series as well, or the Assert in setIndex fails.
void Series::swap(Room& room, Series& other) {
  const int mine = _index;
  const int theirs = other._index;
  other.setIndex(room, mine);
  setIndex(room, theirs);
}

int Series::placeOf(const SpritePtr& object) const {
  if (!object) return -1;
  auto it = std::find(_series.begin(), _series.end(), object);
  return it == _series.end() ? -1 : static_cast<int>(it - _series.begin());
}

// The element left hides before the new one shows, both announced by the room; an
// element selected again (a stop at the end) hides and shows once more.
void Series::select(Room& room, int value) {
  if (auto old = selected()) room.changeEnabledState(old, false);
  _index = value;
  if (auto now = selected()) room.changeEnabledState(now, true);
}

}  // namespace qg
