// Room: the keypad console, connection board, expand, spot-the-difference, item
// places and pile puzzles, and the developers' right-click trigger.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "escapes/PartRefs.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

// A table of pictures: `rows` lists of `columns` pictures each.
void checkTable(const SpriteLists& table, size_t rows, size_t columns, const std::string& what) {
  Assert(table.size() == rows,
         what + ": " + std::to_string(table.size()) + " rows for " + std::to_string(rows));
  for (size_t r = 0; r < table.size(); ++r) {
    Assert(table[r].size() == columns, what + ": row " + std::to_string(r) + " has " +
                                           std::to_string(table[r].size()) + " pictures for " +
                                           std::to_string(columns));
    checkParts(table[r], what + " row " + std::to_string(r));
  }
}

// Every picture shown exactly when the document marks it correct.
bool tableRight(const WeakLists& table) {
  // A picture that no longer exists is passed over, so it cannot block a solution, and an empty
  // table counts as right. A wrong picture on show fails the test just as a hidden correct one
  // does.
  for (const auto& row : table)
    for (const auto& weak : row)
      if (auto p = weak.lock(); p && p->enabled() != p->isCorrect) return false;
  return true;
}

// A puzzle's wait: at once when it takes no time (a replay), else owned by the room.
void afterWait(Room& room, double seconds, Action then) {
  // With no wait the action runs before this function returns, so a caller must have its own state
  // in order before the call; code after the call then runs after the action, not before it.
  if (seconds <= 0) {
    Utility::execute(then);
    return;
  }
  room.scheduleOwned(seconds * 1000, std::move(then));
}

// The origin of a part's click region (its hit area, else the part) on the screen.
rt::Point regionOrigin(const SpritePtr& part, bool centre) {
  // The player clicks the hit area where there is one, so the marker is placed by that region and
  // not by the picture.
  rt::DisplayObjectPtr region = part->hitArea() ? part->hitArea() : rt::DisplayObjectPtr(part);
  rt::Point p = region->localToGlobal({0, 0});
  if (centre) {
    p.x += region->width() / 2;
    p.y += region->height() / 2;
  }
  return p;
}

void placeMarker(const SpritePtr& marker, rt::Point global) {
  rt::Point p = marker->parent() ? marker->parent()->globalToLocal(global) : global;
  marker->setX(p.x);
  marker->setY(p.y);
}

// A one-leg blink toward full opacity, from 0.
void blinkIndicator(const SpritePtr& indicator, Action onEnd) {
  indicator->setEnabled(true);
  indicator->setAlpha(0);
  Transition::blink(indicator, Duration::consoleBlink(), {{rt::TweenProp::Alpha, 1}}, 1, std::move(onEnd));
}

}  // namespace

// ---------------------------------------------------------------- debug trigger

void Room::debugTrigger(const SpritePtr& sprite, Action callback) {
  if (!sprite || !callback || !rt::Runtime::get().isDebugger()) return;
  // The sprite holds the listener and may outlive the room whose members the callback uses, so the
  // listener carries the room's alive token and does nothing once that has expired.
  sprite->addEventListener(rt::EventType::RIGHT_CLICK, [alive = aliveToken(), callback](rt::Event&) {
    if (!alive.expired()) Utility::execute(callback);
  });
}

// ---------------------------------------------------------------- console

void Room::actionConsoleInteraction(const Sprites& buttons, const SpriteLists& display, const SpritePtr& ok,
                                    const SpritePtr& cancel, const SpritePtr& backspace,
                                    const SpritePtr& failIndicator, const SpritePtr& successIndicator,
                                    Predicate predicate, Action onComplete) {
  checkParts(buttons, "actionConsoleInteraction");
  // Each display row is one entry position and holds one picture per button, so display[2][5] is
  // what button 5 shows when it is pressed as the third key.
  checkTable(display, display.size(), buttons.size(), "actionConsoleInteraction display");
  auto solved = std::make_shared<bool>(false);
  auto pointer = std::make_shared<size_t>(0);  // consolePointer
  // A count, not a flag, because a failed entry can start two waits that overlap, the clearing and
  // the blink, and the keys may come back only when both are over.
  auto locked = std::make_shared<int>(0);
  auto rows = std::make_shared<const WeakLists>(weakly(display));
  // The entry buttons come first and keep their indexes; entryTest relies on this when it switches
  // off the first buttonCount keys.
  Sprites keyList = buttons;
  for (const auto& key : {ok, cancel, backspace})
    if (key) keyList.push_back(key);
  auto keys = std::make_shared<const WeakSprites>(weakly(keyList));
  auto suspended = std::make_shared<WeakSprites>();
  WeakSprite weakFail = failIndicator, weakSuccess = successIndicator;
  const WeakSprites closing = weakly(Sprites{ok, cancel});

  // While a wait is pending the keys take no mouse input, so a click then is neither
  // recorded nor announced: a replay, where the wait takes no time, would accept it.
  auto lock = [this, locked, keys, suspended] {
    // Only the first of several locks collects the keys. A second pass would find them with the
    // mouse already off, and the cleared list would lose what has to be given back.
    if ((*locked)++ > 0) return;
    suspended->clear();
    for (const auto& key : strongly(*keys)) {
      // A key whose mouse input was already off before the wait is not noted, so unlock does not
      // turn it on.
      if (!key || !key->mouseEnabled()) continue;
      suspended->push_back(key);
      mouseOff(key);
    }
  };
  auto unlock = [this, locked, suspended] {
    if (--*locked > 0) return;
    for (const auto& key : *suspended) mouseOn(key.lock());
    suspended->clear();
  };
  auto clearRows = [this, rows] {
    for (const auto& row : *rows)
      for (const auto& glyph : row)
        if (auto g = glyph.lock()) changeEnabledState(g, false);
  };
  // The entry position goes back to 0 at once, while the wrong pictures stay visible until the
  // wait is over. The lock keeps a new press from writing into rows that are about to be cleared.
  // With 0 seconds, as for cancel, it all happens within the call.
  auto clearWithWait = [this, pointer, lock, unlock, clearRows](double seconds) {
    *pointer = 0;
    lock();
    afterWait(*this, seconds, [unlock, clearRows] {
      unlock();
      clearRows();
    });
  };
  auto entryTest = [this, solved, rows, keys, closing, weakFail, weakSuccess, lock, unlock, clearWithWait,
                    onComplete, buttonCount = buttons.size()] {
    if (*solved) return;
    // The whole table is compared, not the last key. With two rows whose correct pictures are
    // display[0][2] and display[1][0], pressing 2 and then ok fails, because the second row's
    // correct picture is still hidden.
    if (tableRight(*rows)) {
      *solved = true;
      for (size_t k = 0; k < buttonCount; ++k) mouseOff((*keys)[k].lock());
      for (const auto& key : closing) mouseOff(key.lock());
      Utility::execute(onComplete);
      if (auto success = weakSuccess.lock()) {
        blinkIndicator(success, [weakSuccess] {
          if (auto s = weakSuccess.lock()) {
            s->setEnabled(true);
            s->setAlpha(1);
          }
        });
      }
      return;
    }
    clearWithWait(2 * Duration::consoleBlink());
    // The blink takes a lock of its own on top of the clearing wait, so the keys stay off until
    // the later of the two has ended. Without an indicator the clearing wait alone holds them.
    if (auto fail = weakFail.lock()) {
      lock();
      blinkIndicator(fail, [weakFail, unlock] {
        if (auto f = weakFail.lock()) f->setEnabled(false);
        unlock();
      });
    }
  };
  auto press = [this, pointer, rows, entryTest, hasOk = static_cast<bool>(ok)](size_t key) {
    if (*pointer >= rows->size()) return;
    if (auto glyph = (*rows)[*pointer][key].lock()) changeEnabledState(glyph, true);
    ++*pointer;
    // Without an ok key the press that fills the last row tests the entry itself; with one, a full
    // entry waits for it.
    if (!hasOk && *pointer == rows->size()) entryTest();
  };
  auto erase = [this, pointer, rows] {
    if (*pointer == 0) return;
    --*pointer;
    // The whole row is hidden, since the pressed key is not remembered; press shows at most one
    // picture in a row.
    for (const auto& glyph : (*rows)[*pointer])
      if (auto g = glyph.lock()) changeEnabledState(g, false);
  };
  Predicate condition = [solved, locked, predicate] {
    return !*solved && *locked == 0 && evaluatePredicate(predicate);
  };
  Action autoSolve = [] { rt::Log::write("TODO(Varnek): debug solve console puzzle not implemented yet."); };
  // The condition and autoSolve are captured by reference and exist only while this method runs,
  // so bind must not be stored in a callback. Optional keys arrive as null and are skipped.
  auto bind = [this, &condition, &autoSolve](const SpritePtr& key, Action action) {
    if (!key) return;
    actionUse(key, std::move(action), condition);
    debugTrigger(key, autoSolve);
  };
  for (size_t k = 0; k < buttons.size(); ++k) bind(buttons[k], [press, k] { press(k); });
  bind(ok, entryTest);
  bind(cancel, [clearWithWait] { clearWithWait(0); });
  bind(backspace, erase);
}

// ---------------------------------------------------------------- connection board

void Room::actionConnectionInteraction(const Sprites& sources, const Sprites& destinations,
                                       const SpriteLists& connections, const SpritePtr& marker,
                                       Predicate predicate, Action onComplete) {
  checkParts(sources, "actionConnectionInteraction sources");
  checkParts(destinations, "actionConnectionInteraction destinations");
  Assert(sources.size() == destinations.size(),
         "actionConnectionInteraction: " + std::to_string(sources.size()) + " sources for " +
             std::to_string(destinations.size()) + " destinations");
  checkTable(connections, sources.size(), destinations.size(), "actionConnectionInteraction lines");
  Assert(marker, "actionConnectionInteraction: the marker is missing");
  auto solved = std::make_shared<bool>(false);
  auto selected = std::make_shared<int>(-1);  // a source s as s, a destination d as n + d
  const int n = static_cast<int>(sources.size());
  auto lines = std::make_shared<const WeakLists>(weakly(connections));
  // Sources first, destinations after them, which matches the numbering of `selected`: with n = 4,
  // part 1 is the second source and part 5 the second destination.
  Sprites partList = sources;
  partList.insert(partList.end(), destinations.begin(), destinations.end());
  auto parts = std::make_shared<const WeakSprites>(weakly(partList));
  WeakSprite weakMarker = marker;
  auto line = [lines](int s, int d) {
    return (*lines)[static_cast<size_t>(s)][static_cast<size_t>(d)].lock();
  };
  auto shown = [line](int s, int d) {
    auto l = line(s, d);
    return l && l->enabled();
  };
  // A source looks along its row of the table, a destination down its column. With n = 4, part 6
  // asks for lines (0,2), (1,2), (2,2) and (3,2).
  auto hasConnection = [n, shown](int part) {
    for (int other = 0; other < n; ++other)
      if (part < n ? shown(part, other) : shown(other, part - n)) return true;
    return false;
  };
  auto clearSource = [this, n, line](int s) {
    for (int d = 0; d < n; ++d)
      if (auto l = line(s, d)) changeEnabledState(l, false);
  };
  // A source loses its lines; a destination, every line of the sources joined to it.
  auto removeConnections = [n, shown, clearSource](int part) {
    if (part < n) {
      clearSource(part);
      return;
    }
    for (int s = 0; s < n; ++s)
      if (shown(s, part - n)) clearSource(s);
  };
  auto hideMarker = [this, weakMarker] {
    if (auto m = weakMarker.lock()) changeEnabledState(m, false);
  };
  auto testSolved = [this, solved, lines, parts, onComplete] {
    if (*solved || !tableRight(*lines)) return;
    *solved = true;
    for (const auto& p : *parts) mouseOff(p.lock());
    Utility::execute(onComplete);
  };
  auto click = [this, n, selected, parts, weakMarker, line, hasConnection, removeConnections, hideMarker,
                testSolved](int part) {
    const int other = *selected;
    if (other == part) {
      *selected = -1;
      hideMarker();
    } else if (other >= 0) {
      // Both ends are freed before the new line appears, so after a join the source has this line
      // alone and no other source leads to the destination.
      removeConnections(part);
      removeConnections(other);
      // Two sources or two destinations cannot be joined; such a pair merely loses its lines, and
      // the selection ends.
      if ((part < n) != (other < n)) {
        // In a mixed pair the source has the smaller number: with n = 3, parts 5 and 1 give s = 1
        // and d = 2, whichever was clicked first.
        const int s = std::min(part, other), d = std::max(part, other) - n;
        if (auto l = line(s, d)) changeEnabledState(l, true);
      }
      *selected = -1;
      hideMarker();
      testSolved();
    } else if (hasConnection(part)) {
      // A joined part is not selected by this click; it first loses its line, and the next click
      // on it can select it.
      removeConnections(part);
    } else if (auto mark = weakMarker.lock()) {
      *selected = part;
      placeMarker(mark, regionOrigin((*parts)[static_cast<size_t>(part)].lock(), false));
      changeEnabledState(mark, true);
    }
  };
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  Action autoSolve = [] {
    rt::Log::write("NOTE(Varnek): debug solve connection puzzle not implemented yet.");
  };
  for (int i = 0; i < n; ++i) {
    for (int part : {i, n + i}) {
      actionUse(
          partList[static_cast<size_t>(part)], [click, part] { click(part); }, condition);
      debugTrigger(partList[static_cast<size_t>(part)], autoSolve);
    }
  }
}

// ---------------------------------------------------------------- expand

void Room::actionExpand(const SpritePtr& target, const Sprites& pieces, Predicate predicate,
                        Action onComplete) {
  Assert(target, "actionExpand: the target is missing");
  checkParts(pieces, "actionExpand " + partName(target));
  auto index = std::make_shared<size_t>(0);
  auto shownPieces = std::make_shared<const WeakSprites>(weakly(pieces));
  WeakSprite weakTarget = target;
  auto step = [this, index, shownPieces, weakTarget, onComplete] {
    if (*index < shownPieces->size()) {
      if (auto piece = (*shownPieces)[*index].lock()) changeEnabledState(piece, true);
      ++*index;
    }
    // The click that shows the last piece also finishes: with three pieces, clicks one and two
    // return here, and the third hides the target and runs onComplete. With no pieces the first
    // click finishes.
    if (*index < shownPieces->size()) return;
    if (auto t = weakTarget.lock()) changeEnabledState(t, false);
    Utility::execute(onComplete);
  };
  actionUse(target, step, std::move(predicate));
  // Direct steps, not clicks: nothing is recorded and a replay does not repeat them.
  debugTrigger(target, [index, shownPieces, step] {
    while (*index < shownPieces->size()) step();
  });
}

// ---------------------------------------------------------------- spot the difference

void Room::actionSpotDifference(const Sprites& spots, const Sprites& markers, Predicate predicate,
                                Action onComplete) {
  Assert(spots.size() == markers.size(), "spots.length != markers.length");
  checkParts(spots, "actionSpotDifference spots");
  checkParts(markers, "actionSpotDifference markers");
  auto all = std::make_shared<const WeakSprites>(weakly(spots));
  // Keeps no count of finds but looks for a spot that is still enabled, so it relies on a found
  // spot being disabled by the time it runs. A spot that no longer exists counts as found.
  auto found = [all, onComplete] {
    if (std::none_of(all->begin(), all->end(), [](const WeakSprite& w) {
          auto spot = w.lock();
          return spot && spot->enabled();
        }))
      Utility::execute(onComplete);
  };
  auto autoSolve = [this, all] {
    for (const auto& spot : strongly(*all))
      if (spot && spot->enabled()) clickPart(spot);
  };
  for (size_t i = 0; i < spots.size(); ++i) {
    actionFlip(spots[i], markers[i], predicate, found);
    debugTrigger(spots[i], autoSolve);
  }
}

// ---------------------------------------------------------------- item places

void Room::actionExchangePuzzle(const Sprites& spots, const SpriteLists& individualElements,
                                const Sprites& itemCollection, Action onComplete, Predicate predicate) {
  checkParts(spots, "actionExchangePuzzle spots");
  checkParts(itemCollection, "actionExchangePuzzle items");
  checkTable(individualElements, spots.size(), itemCollection.size(), "actionExchangePuzzle pictures");
  auto solved = std::make_shared<bool>(false);
  auto pictures = std::make_shared<const WeakLists>(weakly(individualElements));
  auto items = std::make_shared<const WeakSprites>(weakly(itemCollection));
  auto place = [this, solved, pictures, items, onComplete](size_t spot) {
    const Sprites onSpot = strongly((*pictures)[spot]);
    // Decided once for the whole click, because the loop below changes the very pictures this
    // reads.
    const bool occupied =
        std::any_of(onSpot.begin(), onSpot.end(), [](const SpritePtr& p) { return p->enabled(); });
    for (size_t k = 0; k < onSpot.size(); ++k) {
      auto item = (*items)[k].lock();
      if (!item) continue;
      if (occupied) {
        // On an occupied spot a click gives back what lies there and puts nothing down, so
        // replacing an item takes two clicks.
        if (!onSpot[k]->enabled()) continue;
        changeEnabledState(onSpot[k], false);
        actionAddItem(item)();
      } else if (predicateItem(item)()) {
        // The first item in list order that meets predicateItem is placed, and the break keeps the
        // spot to a single item.
        changeEnabledState(onSpot[k], true);
        break;
      }
    }
    // Tested after taking as well as after placing, since the last mistake may be an item on a
    // spot that should be empty.
    if (*solved || !tableRight(*pictures)) return;
    *solved = true;
    Utility::execute(onComplete);
  };
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  for (size_t i = 0; i < spots.size(); ++i)
    actionUse(
        spots[i], [place, i] { place(i); }, condition);
}

// ---------------------------------------------------------------- pile

void Room::actionPile(const Sprites& surroundingParts, const Sprites& partsOnPile, const SpritePtr& pileArea,
                      const SpritePtr& marker, Predicate predicate, Action onComplete) {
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
  const int n = static_cast<int>(partsOnPile.size());
  auto solved = std::make_shared<bool>(false);
  auto selected = std::make_shared<int>(-1);
  // Child positions 0 to top hold the pictures laid down so far, and the hidden ones lie above
  // them; -1 means an empty pile. This expects the pictures to start hidden.
  auto top = std::make_shared<int>(-1);  // lastVisibleIndex
  auto around = std::make_shared<const WeakSprites>(weakly(surroundingParts));
  auto onPile = std::make_shared<const WeakSprites>(weakly(partsOnPile));
  WeakSprite weakMarker = marker, weakArea = pileArea;
  auto hideMarker = [this, weakMarker] {
    if (auto m = weakMarker.lock()) changeEnabledState(m, false);
  };
  auto positionOf = [](const SpritePtr& picture) {
    return picture && picture->parent() ? picture->parent()->getChildIndex(picture.get()) : -1;
  };
  auto finish = [this, solved, around, onPile, weakArea, onComplete] {
    *solved = true;
    for (const auto& p : *around) mouseOff(p.lock());
    for (const auto& p : *onPile) mouseOff(p.lock());
    mouseOff(weakArea.lock());
    Utility::execute(onComplete);
  };
  // The first part on top, the last at the bottom.
  auto testSolved = [solved, onPile, n, positionOf, finish] {
    if (*solved) return;
    // With n = 3, picture 0 must be at child position 2, picture 1 at 1 and picture 2 at 0.
    for (int k = 0; k < n; ++k)
      if (positionOf((*onPile)[static_cast<size_t>(k)].lock()) != n - 1 - k) return;
    finish();
  };
  auto pickPart = [this, selected, around, weakMarker, hideMarker](int i) {
    if (*selected == i) {
      *selected = -1;
      hideMarker();
      return;
    }
    *selected = i;
    auto mark = weakMarker.lock();
    auto part = (*around)[static_cast<size_t>(i)].lock();
    if (!mark || !part) return;
    placeMarker(mark, regionOrigin(part, true));
    changeEnabledState(mark, true);
  };
  auto useWithSelection = [this, selected, top, around, onPile, n, hideMarker, testSolved] {
    auto picture = (*onPile)[static_cast<size_t>(*selected)].lock();
    auto part = (*around)[static_cast<size_t>(*selected)].lock();
    ++*top;
    // The picture trades places with the hidden one at the new top position, so the children below
    // stay as laid. With n = 3 and child order 0, 1, 2, laying part 2 gives 2, 1, 0; parts 1 and 0
    // then already stand at positions 1 and 2, and the order is right.
    if (picture && picture->parent())
      picture->parent()->swapChildrenAt(picture->parent()->getChildIndex(picture.get()), *top);
    if (picture) changeEnabledState(picture, true);
    if (part) changeEnabledState(part, false);
    *selected = -1;
    hideMarker();
    // The order is tested only with all n parts laid down, as hidden pictures have child positions
    // too and could match by chance.
    if (*top == n - 1) testSolved();
  };
  auto takeOff = [this, top, around, onPile, positionOf] {
    for (size_t k = 0; k < onPile->size(); ++k) {
      auto picture = (*onPile)[k].lock();
      // The top picture is found by its place among the children, not by its index in the list, as
      // the parts can be laid in any order.
      if (positionOf(picture) != *top) continue;
      --*top;
      if (auto part = (*around)[k].lock()) changeEnabledState(part, true);
      changeEnabledState(picture, false);
      return;
    }
  };
  auto usePile = [selected, top, useWithSelection, takeOff] {
    if (*selected >= 0) {
      useWithSelection();
    } else if (*top >= 0) {
      takeOff();
    }
  };
  // Direct changes, not clicks: nothing is recorded and a replay does not repeat them.
  auto autoSolve = [this, top, around, onPile, n, hideMarker, finish] {
    hideMarker();
    for (const auto& w : *around)
      if (auto part = w.lock()) {
        changeEnabledState(part, false);
        mouseOff(part);
      }
    for (int k = 0; k < n; ++k) {
      auto picture = (*onPile)[static_cast<size_t>(k)].lock();
      if (!picture) continue;
      changeEnabledState(picture, true);
      mouseOff(picture);
      // Works from the top down: with n = 3 the pictures go to positions 2, 1 and 0 in turn, so a
      // later move stays below the ones already set.
      if (picture->parent()) picture->parent()->setChildIndex(picture, n - 1 - k);
    }
    *top = n - 1;
    finish();
  };
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  for (int i = 0; i < n; ++i) {
    actionUse(
        surroundingParts[static_cast<size_t>(i)], [pickPart, i] { pickPart(i); }, condition);
    debugTrigger(surroundingParts[static_cast<size_t>(i)], autoSolve);
  }
  actionUse(pileArea, usePile, condition);
  debugTrigger(pileArea, autoSolve);
}

}  // namespace qg
