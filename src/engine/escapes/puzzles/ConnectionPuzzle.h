#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// Sources and destinations joined by lines: a click on a part and then on a part of
// the other side shows the line between them; a click on a joined part takes its lines
// away. Solved when exactly the correct lines show.
class ConnectionPuzzle : public Puzzle {
 public:
  ConnectionPuzzle(Room& room, const Sprites& sources, const Sprites& destinations,
                   const SpriteLists& connections, const SpritePtr& marker, Predicate predicate,
                   Action onComplete);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  SpritePtr line(int s, int d) const;
  bool shown(int s, int d) const;
  bool hasConnection(int part) const;
  void clearSource(int s);
  void removeConnections(int part);
  void hideMarker();
  void testSolved();
  void click(int part);

  int _n;              // sources, and as many destinations
  WeakSprites _parts;  // the sources, then the destinations
  WeakLists _lines;    // row s, column d: the line from source s to destination d
  WeakSprite _marker;
  int _selected = -1;  // a source s as s, a destination d as n + d
  Action _onComplete;
};

}  // namespace qg
