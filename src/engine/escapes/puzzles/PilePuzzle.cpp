/*
 * Moves parts between their places around a pile and the pile itself, where part i and picture i
 * stand for the same thing. A click on a part selects it, and a click on the pile area places the
 * selection or, with none, takes the top picture off. The container's child order is the stacking
 * order: indices 0 to _top hold the placed pictures and the hidden ones lie above. The order is
 * judged when the last part lands.
 */
#include "escapes/puzzles/PilePuzzle.h"

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"

namespace qg {

PilePuzzle::PilePuzzle(Room& room, const Sprites& surroundingParts, const Sprites& partsOnPile,
                       const SpritePtr& pileArea, const SpritePtr& marker, Predicate predicate,
                       Action onComplete)
    : Puzzle(room, std::move(predicate)),
      _n(static_cast<int>(partsOnPile.size())),
      _area(pileArea),
      _marker(marker),
      _onComplete(std::move(onComplete)) {
  checkParts(surroundingParts, "actionPile");
  checkParts(partsOnPile, "actionPile");
  Assert(pileArea && marker, "actionPile: the pile area or the marker is missing");
  Assert(surroundingParts.size() == partsOnPile.size(),
         "actionPile " + partName(pileArea) + ": " + std::to_string(surroundingParts.size()) +
             " parts around the pile, " + std::to_string(partsOnPile.size()) + " on it");
  rt::DisplayObject* pile = partsOnPile.empty() ? nullptr : partsOnPile.front()->parent();
  for (const auto& part : partsOnPile)
    Assert(pile && part->parent() == pile,
           "actionPile: " + partName(part) + " is not in the pile's container");
  // The stacking order is the container's child order, so it may hold nothing else.
  Assert(!pile || pile->numChildren() == static_cast<int>(partsOnPile.size()),
         "actionPile: the container of " + partName(partsOnPile.front()) + " holds " +
             std::to_string(pile ? pile->numChildren() : 0) + " children for " +
             std::to_string(partsOnPile.size()) + " pile pictures");
  _around = weakly(surroundingParts);
  _onPile = weakly(partsOnPile);
}

void PilePuzzle::bindParts() {
  auto self = this->self<PilePuzzle>();
  for (int i = 0; i < _n; ++i)
    bindPart(_around[static_cast<size_t>(i)].lock(), [self, i] { self->pickPart(i); });
  bindPart(_area.lock(), [self] { self->usePile(); });
}

int PilePuzzle::positionOf(const SpritePtr& picture) {
  // The -1 for a missing picture cannot equal _top in takeOff, which usePile calls when _top is at
  // least 0.
  return picture && picture->parent() ? picture->parent()->getChildIndex(picture.get()) : -1;
}

void PilePuzzle::hideMarker() {
  if (auto m = _marker.lock()) room().changeEnabledState(m, false);
}

void PilePuzzle::finishPile() {
  WeakSprites parts = _around;
  parts.insert(parts.end(), _onPile.begin(), _onPile.end());
  parts.push_back(_area);
  finish(parts, _onComplete);
}

// The first part on top, the last at the bottom.
void PilePuzzle::testSolved() {
  if (solved()) return;
  // With 3 parts, picture 0 must be at index 2, picture 1 at 1 and picture 2 at 0.
  for (int k = 0; k < _n; ++k)
    if (positionOf(_onPile[static_cast<size_t>(k)].lock()) != _n - 1 - k) return;
  finishPile();
}

void PilePuzzle::pickPart(int i) {
  // A second click on the same part drops the selection; a click on another part moves it there.
  if (_selected == i) {
    _selected = -1;
    hideMarker();
    return;
  }
  _selected = i;
  auto mark = _marker.lock();
  auto part = _around[static_cast<size_t>(i)].lock();
  if (!mark || !part) return;
  placeMarker(mark, regionOrigin(part, true));
  room().changeEnabledState(mark, true);
}

void PilePuzzle::useWithSelection() {
  auto picture = _onPile[static_cast<size_t>(_selected)].lock();
  auto part = _around[static_cast<size_t>(_selected)].lock();
  // The picture trades places with the hidden one at the new top, so those already placed do not
  // move. From order 0, 1, 2 on an empty pile, placing part 2 gives 2, 1, 0 with _top at 0; parts
  // 1 and 0 then land where they are and the pile is right.
  ++_top;
  if (picture && picture->parent())
    picture->parent()->swapChildrenAt(picture->parent()->getChildIndex(picture.get()), _top);
  if (picture) room().changeEnabledState(picture, true);
  if (part) room().changeEnabledState(part, false);
  _selected = -1;
  hideMarker();
  // A full pile in the wrong order stays as it is, and the player can take parts off again.
  if (_top == _n - 1) testSolved();
}

void PilePuzzle::takeOff() {
  for (size_t k = 0; k < _onPile.size(); ++k) {
    auto picture = _onPile[k].lock();
    if (positionOf(picture) != _top) continue;
    // The picture keeps its child index; lowering _top is enough to count it among the hidden
    // ones.
    --_top;
    if (auto part = _around[k].lock()) room().changeEnabledState(part, true);
    room().changeEnabledState(picture, false);
    return;
  }
}

void PilePuzzle::usePile() {
  if (_selected >= 0) {
    useWithSelection();
  } else if (_top >= 0) {
    takeOff();
  }
}

// Direct changes, not clicks: nothing is recorded and a replay does not repeat them.
void PilePuzzle::autoSolve() {
  hideMarker();
  for (const auto& w : _around)
    if (auto part = w.lock()) {
      room().changeEnabledState(part, false);
      mouseOff(part);
    }
  for (int k = 0; k < _n; ++k) {
    auto picture = _onPile[static_cast<size_t>(k)].lock();
    if (!picture) continue;
    room().changeEnabledState(picture, true);
    mouseOff(picture);
    // Filled from the top down, so each move shifts pictures not yet set and leaves the finished
    // ones above alone: 0, 1, 2 becomes 1, 2, 0 and then 2, 1, 0.
    if (picture->parent()) picture->parent()->setChildIndex(picture, _n - 1 - k);
  }
  // Keeps _top in step with the full pile, since the pictures were not placed through
  // useWithSelection.
  _top = _n - 1;
  finishPile();
}

}  // namespace qg
