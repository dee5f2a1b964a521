/*
 * Keeps an entry as the glyphs shown on the display, with no separate code: press shows a glyph in
 * row _pointer and moves on, erase steps back, and entryTest judges the table of glyphs. A wrong
 * entry goes through clearWithWait, which holds the keys until the wait ends; a right one goes to
 * succeed, which finishes the puzzle and lights the success indicator. The pending waits are
 * counted in _locked, and accepting() is false while it is not zero, so each lock needs its own
 * unlock.
 */
#include "escapes/puzzles/ConsolePuzzle.h"

#include <cstddef>

#include "escapes/Room.h"
#include "escapes/puzzles/PuzzleParts.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

// A one-leg blink toward full opacity, from 0.
void blinkIndicator(const SpritePtr& indicator, Action onEnd) {
  indicator->setEnabled(true);
  indicator->setAlpha(0);
  Transition::blink(indicator, Duration::consoleBlink(), {{rt::TweenProp::Alpha, 1}}, 1, std::move(onEnd));
}

}  // namespace

ConsolePuzzle::ConsolePuzzle(Room& room, const Sprites& buttons, const SpriteLists& display,
                             const SpritePtr& ok, const SpritePtr& cancel, const SpritePtr& backspace,
                             const SpritePtr& failIndicator, const SpritePtr& successIndicator,
                             Predicate predicate, Action onComplete)
    : Puzzle(room, std::move(predicate)),
      _buttonCount(buttons.size()),
      _hasOk(static_cast<bool>(ok)),
      _ok(ok),
      _cancel(cancel),
      _backspace(backspace),
      _fail(failIndicator),
      _success(successIndicator),
      _onComplete(std::move(onComplete)) {
  checkParts(buttons, "actionConsoleInteraction");
  checkTable(display, display.size(), buttons.size(), "actionConsoleInteraction display");
  _rows = weakly(display);
  // The buttons come first, so index k is both a place in _keys and a column of a display row;
  // press and succeed rely on this.
  Sprites keyList = buttons;
  for (const auto& key : {ok, cancel, backspace})
    if (key) keyList.push_back(key);
  _keys = weakly(keyList);
}

void ConsolePuzzle::bindParts() {
  auto self = this->self<ConsolePuzzle>();
  for (size_t k = 0; k < _buttonCount; ++k) bindKey(_keys[k], [self, k] { self->press(k); });
  bindKey(_ok, [self] { self->entryTest(); });
  bindKey(_cancel, [self] { self->clearWithWait(0); });
  bindKey(_backspace, [self] { self->erase(); });
}

void ConsolePuzzle::bindKey(const WeakSprite& key, Action action) {
  if (auto part = key.lock()) bindPart(part, std::move(action));
}

void ConsolePuzzle::autoSolve() {
  rt::Log::write("TODO(Varnek): debug solve console puzzle not implemented yet.");
}

// While a wait is pending the keys take no mouse input, so a click then is neither
// recorded nor announced: a replay, where the wait takes no time, would accept it.
void ConsolePuzzle::lock() {
  // Waits can overlap. A wrong entry with a fail indicator counts to 2, the end of one wait brings
  // it to 1, and the keys come back at 0. A second lock must not collect again: the keys are
  // already off and the list would end up empty.
  if (_locked++ > 0) return;
  _suspended.clear();
  for (const auto& key : strongly(_keys)) {
    // A key that was already off stays out of the list, so unlock does not turn it on.
    if (!key || !key->mouseEnabled()) continue;
    _suspended.push_back(key);
    mouseOff(key);
  }
}

void ConsolePuzzle::unlock() {
  if (--_locked > 0) return;
  for (const auto& key : _suspended) mouseOn(key.lock());
  _suspended.clear();
}

void ConsolePuzzle::clearRows() {
  for (const auto& row : _rows)
    for (const auto& glyph : row)
      if (auto g = glyph.lock()) room().changeEnabledState(g, false);
}

void ConsolePuzzle::clearWithWait(double seconds) {
  // The entry restarts at once, though the old glyphs stay visible until the wait ends.
  _pointer = 0;
  lock();
  afterWait(seconds, [self = self<ConsolePuzzle>()] {
    self->unlock();
    self->clearRows();
  });
}

void ConsolePuzzle::entryTest() {
  if (solved()) return;
  if (tableRight(_rows)) {
    succeed();
    return;
  }
  clearWithWait(2 * Duration::consoleBlink());
  if (auto fail = _fail.lock()) {
    lock();
    blinkIndicator(fail, [self = self<ConsolePuzzle>()] {
      if (auto f = self->_fail.lock()) f->setEnabled(false);
      self->unlock();
    });
  }
}

// The digit keys and ok and cancel go quiet; backspace is left as it is.
void ConsolePuzzle::succeed() {
  WeakSprites quiet(_keys.begin(), _keys.begin() + static_cast<std::ptrdiff_t>(_buttonCount));
  quiet.push_back(_ok);
  quiet.push_back(_cancel);
  finish(quiet, _onComplete);
  if (auto success = _success.lock()) {
    blinkIndicator(success, [weakSuccess = _success] {
      if (auto s = weakSuccess.lock()) {
        s->setEnabled(true);
        s->setAlpha(1);
      }
    });
  }
}

void ConsolePuzzle::press(size_t key) {
  // With an ok key, a full display ignores further digits until it is cleared or a row is erased.
  if (_pointer >= _rows.size()) return;
  if (auto glyph = _rows[_pointer][key].lock()) room().changeEnabledState(glyph, true);
  ++_pointer;
  // With 4 rows and no ok key, the fourth press moves _pointer from 3 to 4 and starts the test.
  if (!_hasOk && _pointer == _rows.size()) entryTest();
}

void ConsolePuzzle::erase() {
  if (_pointer == 0) return;
  --_pointer;
  // The key that filled the row is not remembered, so the whole row is hidden.
  for (const auto& glyph : _rows[_pointer])
    if (auto g = glyph.lock()) room().changeEnabledState(g, false);
}

}  // namespace qg
