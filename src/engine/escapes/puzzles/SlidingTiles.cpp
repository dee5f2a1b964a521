/*
 * Plays a sliding-tile grid in which a click selects a tile and a click on an empty cell beside it
 * swaps the two. `_grid` maps positions to cells and changes with every slide, while a cell's kind
 * stays in its `data` and travels with it. click() decides between deselecting, selecting and
 * sliding; slide() updates the grid first, starts the movement and then calls testSolved(), which
 * reads the grid and not the screen.
 */
#include "escapes/puzzles/SlidingTiles.h"

#include <cstdlib>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Duration.h"
#include "util/Transition.h"

namespace qg {

SlidingTiles::SlidingTiles(Room& room, const Sprites& elements, int lineElementCount,
                           const std::vector<int>& startTable, std::vector<int> solutionTable,
                           const SpritePtr& marker, Predicate predicate, Action onComplete)
    : Puzzle(room, std::move(predicate)),
      _lineElementCount(lineElementCount),
      _marker(marker),
      _onComplete(std::move(onComplete)) {
  checkParts(elements, "actionSwapInteractionAdjecent");
  Assert(lineElementCount > 0, "actionSwapInteractionAdjecent: a row needs at least one cell");
  // Both tables are indexed by grid position, so each needs one entry for every cell.
  Assert(startTable.size() == elements.size() && solutionTable.size() == elements.size(),
         "actionSwapInteractionAdjecent: " + std::to_string(elements.size()) + " cells, " +
             std::to_string(startTable.size()) + " start kinds, " + std::to_string(solutionTable.size()) +
             " wanted kinds");
  for (size_t i = 0; i < elements.size(); ++i) elements[i]->data = startTable[i];
  _grid = weakly(elements);
  _wanted = std::move(solutionTable);
}

// No auto-solver: the cells take their clicks through the gate only.
void SlidingTiles::bindParts() {
  // The cell itself is captured, not its position, because a slide changes the position; click()
  // looks it up afresh.
  for (const auto& weak : _grid)
    actionUse(
        weak.lock(), [self = self<SlidingTiles>(), weak] { self->click(weak); }, gate());
}

int SlidingTiles::positionOf(const SpritePtr& cell) const {
  for (size_t p = 0; p < _grid.size(); ++p)
    if (_grid[p].lock() == cell) return static_cast<int>(p);
  return -1;
}

bool SlidingTiles::adjacent(int p, int q) const {
  // Column distance plus row distance must be 1. In rows of 3, positions 1 and 4 give 0 + 1 and
  // touch; positions 2 and 3 give 2 + 1, so the end of one row does not touch the start of the
  // next.
  return std::abs(p % _lineElementCount - q % _lineElementCount) +
             std::abs(p / _lineElementCount - q / _lineElementCount) ==
         1;
}

void SlidingTiles::hideMarker() {
  if (auto mark = _marker.lock()) room().changeEnabledState(mark, false);
}

void SlidingTiles::select(const SpritePtr& tile) {
  _selected = tile;
  if (auto mark = _marker.lock()) {
    // An earlier slide may still be moving the marker and would pull it off the newly chosen tile.
    Transition::stop(mark);
    markerOnto(mark, tile);
    room().changeEnabledState(mark, true);
  }
}

void SlidingTiles::testSolved() {
  for (size_t p = 0; p < _grid.size(); ++p) {
    auto cell = _grid[p].lock();
    // Kind 3 is passed without looking at the cell; for other kinds a cell that no longer exists
    // leaves the puzzle unsolved.
    if (_wanted[p] != 3 && (!cell || _wanted[p] != turnsOf(cell))) return;
  }
  hideMarker();
  finish(_grid, _onComplete);
}

void SlidingTiles::slide(const SpritePtr& tile, int from, const SpritePtr& empty, int to) {
  std::swap(_grid[static_cast<size_t>(from)], _grid[static_cast<size_t>(to)]);
  Transition::stop(tile);
  Transition::stop(empty);
  // Both places are read before either tween starts, since each cell needs the other's.
  const double tileX = tile->x(), tileY = tile->y(), emptyX = empty->x(), emptyY = empty->y();
  Transition::to(tile, Duration::puzzleSwap(), {{rt::TweenProp::X, emptyX}, {rt::TweenProp::Y, emptyY}});
  Transition::to(empty, Duration::puzzleSwap(), {{rt::TweenProp::X, tileX}, {rt::TweenProp::Y, tileY}});
  auto tileArea = tile->hitArea(), emptyArea = empty->hitArea();
  // The click regions trade places at once, ahead of the pictures. The first one's position is
  // saved because the next line overwrites it.
  if (tileArea && emptyArea) {
    const double ax = tileArea->x(), ay = tileArea->y();
    Transition::apply(tileArea, {{rt::TweenProp::X, emptyArea->x()}, {rt::TweenProp::Y, emptyArea->y()}});
    Transition::apply(emptyArea, {{rt::TweenProp::X, ax}, {rt::TweenProp::Y, ay}});
  }
  // The tile stays selected after a slide, so the marker travels with it and a further click on an
  // empty neighbour moves it again. The target is converted because the marker may have a
  // different parent.
  if (auto mark = _marker.lock()) {
    rt::Point p = toParentSpace(*tile, {emptyX, emptyY}, *mark);
    Transition::to(mark, Duration::puzzleSwap(), {{rt::TweenProp::X, p.x}, {rt::TweenProp::Y, p.y}});
  }
  room().announce(tile->documentName + ".swap." + tile->name() + "." + empty->name());
  testSolved();
}

void SlidingTiles::click(const WeakSprite& weak) {
  auto cell = weak.lock();
  auto tile = _selected.lock();
  if (!cell) return;
  const bool isEmpty = turnsOf(cell) == 0;
  // A second click on the selected tile lets it go. Since an empty cell does not get past the next
  // branch, `_selected` can only be a filled tile; an empty cell clicked with none selected, or
  // too far away, does nothing.
  if (cell == tile) {
    _selected.reset();
    hideMarker();
  } else if (!isEmpty) {
    select(cell);
  } else if (tile && adjacent(positionOf(tile), positionOf(cell))) {
    slide(tile, positionOf(tile), cell, positionOf(cell));
  }
}

}  // namespace qg
