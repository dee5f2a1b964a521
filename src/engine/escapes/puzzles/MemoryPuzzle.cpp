/*
 * Plays a pairs game on one combined card list, where _opened holds the card waiting for its
 * partner, or -1. A click advances the card's face series, and turnUp then opens a first card,
 * keeps a match or sends a mismatch to turnBack. During that wait _blocked makes accepting()
 * false, and endTurnBack steps the faces back and frees the game. A card's mouse state doubles as
 * its record: a matched card is off, and the game is solved when no card is on.
 */
#include "escapes/puzzles/MemoryPuzzle.h"

#include <algorithm>

#include "core/Assert.h"
#include "escapes/Room.h"
#include "escapes/Series.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"
#include "util/Duration.h"
#include "util/Utility.h"

namespace qg {

MemoryPuzzle::MemoryPuzzle(Room& room, const Sprites& cardsX, const SpriteLists& combinationsX,
                           const Sprites& cardsY, const SpriteLists& combinationsY, Action onSolved,
                           const std::string& name, Predicate predicate, bool hard)
    : Puzzle(room, std::move(predicate)),
      _pairs(static_cast<int>(cardsX.size())),
      _hard(hard),
      _onSolved(std::move(onSolved)) {
  Assert(cardsX.size() == cardsY.size() && combinationsX.size() == cardsX.size() &&
             combinationsY.size() == cardsY.size(),
         name + ": the two card lists and their face lists must have one length");
  // Both lists are joined, so with n pairs card k has its partner at k + n; the faces are joined
  // in the same order to keep one index for both.
  Sprites cards = cardsX;
  cards.insert(cards.end(), cardsY.begin(), cardsY.end());
  SpriteLists faces = combinationsX;
  faces.insert(faces.end(), combinationsY.begin(), combinationsY.end());
  checkParts(cards, name);
  for (size_t c = 0; c < cards.size(); ++c) {
    checkParts(faces[c], name + " " + partName(cards[c]));
    const auto shown =
        std::count_if(faces[c].begin(), faces[c].end(), [](const SpritePtr& f) { return f->enabled(); });
    Assert(shown == 1, name + " " + partName(cards[c]) + ": a card needs exactly one shown face, it has " +
                           std::to_string(shown));
    _series.push_back(std::make_shared<Series>(name, faces[c]));
  }
  _all = weakly(cards);
}

void MemoryPuzzle::bindParts() {
  for (size_t c = 0; c < _all.size(); ++c) {
    auto part = card(static_cast<int>(c));
    actionUse(part, actionSeriesNext(_series[c]), gate(),
              [self = self<MemoryPuzzle>(), c] { self->turnUp(static_cast<int>(c)); });
    debugTrigger(part, solver());
  }
}

void MemoryPuzzle::turnUp(int c) {
  const int first = _opened;
  if (first < 0) {
    _opened = c;
    // The open card goes quiet so that it cannot be clicked as its own partner.
    mouseOff(card(c));
    return;
  }
  // The partner is half the list away in either direction. With 3 pairs, card 4 gives (4 + 3) % 6
  // = 1 and card 1 gives (1 + 3) % 6 = 4.
  if (first == (c + _pairs) % (2 * _pairs)) {
    if (_hard) {
      _solvedSeries.push_back(_series[static_cast<size_t>(first)]);
      _solvedSeries.push_back(_series[static_cast<size_t>(c)]);
    }
    mouseOff(card(c));
    _opened = -1;
    if (std::none_of(_all.begin(), _all.end(), [](const WeakSprite& w) {
          auto part = w.lock();
          return part && part->mouseEnabled();
        }))
      Utility::execute(_onSolved);
    return;
  }
  // The first card must be on again before turnBack collects the cards to suspend, or it would
  // stay off after the wait.
  mouseOn(card(first));
  turnBack(first, c);
}

// The turn-back after a mismatch. The cards take no mouse input while it waits, so a
// click then is neither recorded nor announced: a replay, where the wait takes no
// time, would otherwise accept it.
void MemoryPuzzle::turnBack(int first, int second) {
  _blocked = true;
  Sprites suspended;
  for (const auto& c : strongly(_all))
    if (c && c->mouseEnabled()) suspended.push_back(c);
  for (const auto& c : suspended) mouseOff(c);
  afterWait(Duration::memoryFlip(),
            [self = self<MemoryPuzzle>(), first, second, suspended = weakly(suspended)] {
              self->endTurnBack(first, second, suspended);
            });
}

void MemoryPuzzle::endTurnBack(int first, int second, const WeakSprites& suspended) {
  for (const auto& c : suspended) mouseOn(c.lock());
  _series[static_cast<size_t>(first)]->previous(room());
  _series[static_cast<size_t>(second)]->previous(room());
  if (_hard) {
    // The hard game also reopens the matched cards, which were not in the suspended list, and
    // turns their faces back. The list is then cleared so that the next mismatch does not step
    // them back again.
    for (const auto& c : _all) mouseOn(c.lock());
    for (const auto& s : _solvedSeries) s->previous(room());
    _solvedSeries.clear();
  }
  _opened = -1;
  _blocked = false;
}

void MemoryPuzzle::autoSolve() {
  // With a card open, the first click below would count as its second card and could start a
  // mismatch.
  if (_opened >= 0) {
    rt::Log::write("Memory: one card is opened.");
    return;
  }
  for (int k = 0; k < _pairs; ++k) {
    if (auto x = card(k); x && x->mouseEnabled()) clickPart(x);
    if (auto y = card(k + _pairs); y && y->mouseEnabled()) clickPart(y);
  }
}

}  // namespace qg
