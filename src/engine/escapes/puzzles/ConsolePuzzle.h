#pragma once

#include "escapes/puzzles/Puzzle.h"

namespace qg {

// A keypad and a display of rows: a key shows its glyph in the next row; the entry is
// tested on the ok key (or, without one, when the rows are full). A wrong entry blinks
// the fail indicator and clears after a wait; cancel clears, backspace takes one back.
class ConsolePuzzle : public Puzzle {
 public:
  ConsolePuzzle(Room& room, const Sprites& buttons, const SpriteLists& display, const SpritePtr& ok,
                const SpritePtr& cancel, const SpritePtr& backspace, const SpritePtr& failIndicator,
                const SpritePtr& successIndicator, Predicate predicate, Action onComplete);

 protected:
  void bindParts() override;
  void autoSolve() override;
  bool accepting() const override { return _locked == 0; }

 private:
  void lock();
  void unlock();
  void clearRows();
  void clearWithWait(double seconds);
  void entryTest();
  void succeed();
  void press(size_t key);
  void erase();
  void bindKey(const WeakSprite& key, Action action);

  WeakLists _rows;
  WeakSprites _keys;  // the buttons, then ok, cancel and backspace where given
  size_t _buttonCount;
  bool _hasOk;
  WeakSprite _ok, _cancel, _backspace, _fail, _success;
  size_t _pointer = 0;  // the next row
  int _locked = 0;      // waits pending
  WeakSprites _suspended;
  Action _onComplete;
};

}  // namespace qg
