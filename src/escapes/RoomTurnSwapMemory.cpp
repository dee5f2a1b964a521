// Room: the memory, rotation and swap puzzles.
#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "escapes/PartRefs.h"
#include "escapes/Room.h"
#include "escapes/Series.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Log.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"
#include "util/Xorshift.h"

namespace qg {

namespace {

// A swap or shuffle part's `data`: "correct", "current", "originalX", "originalY" and,
// with a hit area, "originalHitAreaX", "originalHitAreaY".
using SlotData = std::map<std::string, double>;

// The cast throws if `data` holds another type, so a puzzle must store an int on each part first.
// On the sliding tiles the same number is the kind of a cell, not a turn count.
int turnsOf(const SpritePtr& part) {
  return std::any_cast<int>(part->data);
}

// Returns a reference into the part, so writing through it changes the stored record. A part can
// serve in one puzzle of this file that uses `data` at a time, since each overwrites it.
SlotData& slotOf(const SpritePtr& part) {
  return std::any_cast<SlotData&>(part->data);
}

// Where a point of `from`'s parent space lies in `to`'s parent space.
rt::Point toParentSpace(const rt::DisplayObject& from, rt::Point local, const rt::DisplayObject& to) {
  rt::Point global = from.parent() ? from.parent()->localToGlobal(local) : local;
  return to.parent() ? to.parent()->globalToLocal(global) : global;
}

// Puts the marker's origin on the part's origin.
void markerOnto(const SpritePtr& marker, const SpritePtr& part) {
  if (!marker || !part) return;
  rt::Point p = toParentSpace(*part, {part->x(), part->y()}, *marker);
  marker->setX(p.x);
  marker->setY(p.y);
}

// A swap or shuffle part's slot record, taken where the part stands now.
SlotData slotHere(const SpritePtr& part, int place, bool withCorrect) {
  SlotData data{{"current", place}, {"originalX", part->x()}, {"originalY", part->y()}};
  // Shuffle records have no "correct" entry, so they must not reach allHome, where `at` would
  // throw.
  if (withCorrect) data["correct"] = place;
  if (auto area = part->hitArea()) {
    data["originalHitAreaX"] = area->x();
    data["originalHitAreaY"] = area->y();
  }
  return data;
}

// Moves a part at once to the slot of `slots[slot]` and notes it as its current one.
void moveToSlot(const SpritePtr& part, int slot, const Sprites& slots) {
  // The home coordinates stay with the part that began at a slot, and a move changes just
  // "current". Any slot can therefore be looked up at any time, even when its first owner stands
  // elsewhere.
  const SlotData& home = slotOf(slots[static_cast<size_t>(slot)]);
  slotOf(part)["current"] = slot;
  Transition::apply(part,
                    {{rt::TweenProp::X, home.at("originalX")}, {rt::TweenProp::Y, home.at("originalY")}});
  if (auto area = part->hitArea(); area && home.contains("originalHitAreaX")) {
    Transition::apply(area, {{rt::TweenProp::X, home.at("originalHitAreaX")},
                             {rt::TweenProp::Y, home.at("originalHitAreaY")}});
  }
}

// The seeded start: a shuffled copy of the list, entry j going to slot j.
void placeShuffled(const Sprites& parts, int seed) {
  Xorshift generator(seed);
  // The order drawn decides the slots: if three parts come out as 2, 0, 1, part 2 goes to slot 0,
  // part 0 to slot 1 and part 1 to slot 2.
  const Sprites order = Utility::shuffle(parts, [&generator] { return generator.generatePercent(); });
  for (size_t j = 0; j < order.size(); ++j) moveToSlot(order[j], static_cast<int>(j), parts);
}

void checkHitAreas(const Sprites& parts, const std::string& what) {
  if (parts.empty()) return;
  // Mixed lists are refused because moveToSlot moves a hit area only to a slot that has one; a
  // part could otherwise leave its click region behind.
  const bool first = static_cast<bool>(parts.front()->hitArea());
  for (const auto& part : parts)
    Assert(static_cast<bool>(part->hitArea()) == first,
           what + " " + partName(part) + ": either every part has a hit area or none has");
}

// A puzzle's wait: at once when it takes no time (a replay), else owned by the room.
void afterWait(Room& room, double seconds, Action then) {
  if (seconds <= 0) {
    Utility::execute(then);
    return;
  }
  room.scheduleOwned(seconds * 1000, std::move(then));
}

bool allHome(const WeakSprites& parts) {
  // A part that no longer exists makes the answer false; an empty list makes it true.
  return std::all_of(parts.begin(), parts.end(), [](const WeakSprite& w) {
    auto part = w.lock();
    return part && slotOf(part).at("current") == slotOf(part).at("correct");
  });
}

}  // namespace

// ---------------------------------------------------------------- memory

void Room::actionMemory(const Sprites& cardsX, const SpriteLists& combinationsX, const Sprites& cardsY,
                        const SpriteLists& combinationsY, Action onSolved, const std::string& name,
                        Predicate predicate, bool hard) {
  Assert(cardsX.size() == cardsY.size() && combinationsX.size() == cardsX.size() &&
             combinationsY.size() == cardsY.size(),
         name + ": the two card lists and their face lists must have one length");
  Sprites cards = cardsX;
  cards.insert(cards.end(), cardsY.begin(), cardsY.end());
  SpriteLists faces = combinationsX;
  faces.insert(faces.end(), combinationsY.begin(), combinationsY.end());
  checkParts(cards, name);
  auto series = std::make_shared<std::vector<SeriesPtr>>();
  for (size_t c = 0; c < cards.size(); ++c) {
    checkParts(faces[c], name + " " + partName(cards[c]));
    const auto shown =
        std::count_if(faces[c].begin(), faces[c].end(), [](const SpritePtr& f) { return f->enabled(); });
    Assert(shown == 1, name + " " + partName(cards[c]) + ": a card needs exactly one shown face, it has " +
                           std::to_string(shown));
    series->push_back(std::make_shared<Series>(name, faces[c]));
  }
  const int pairs = static_cast<int>(cardsX.size());
  auto all = std::make_shared<const WeakSprites>(weakly(cards));
  auto opened = std::make_shared<int>(-1);  // the card turned up first, as a place in `all`
  auto blocked = std::make_shared<bool>(false);
  auto solvedSeries = std::make_shared<std::vector<SeriesPtr>>();
  auto card = [all](int c) { return (*all)[static_cast<size_t>(c)].lock(); };

  // The turn-back after a mismatch. The cards take no mouse input while it waits, so
  // a click then is neither recorded nor announced: a replay, where the wait takes
  // no time, would otherwise accept it.
  auto turnBack = [this, all, series, opened, blocked, solvedSeries, hard](int first, int second) {
    *blocked = true;
    // Cards of found pairs have their mouse input off and are left out, so they do not become
    // clickable again just because the wait ends.
    Sprites suspended;
    for (const auto& c : strongly(*all))
      if (c && c->mouseEnabled()) suspended.push_back(c);
    for (const auto& c : suspended) mouseOff(c);
    afterWait(*this, Duration::memoryFlip(),
              [this, all, series, opened, blocked, solvedSeries, hard, first, second,
               suspended = weakly(suspended)] {
                for (const auto& c : suspended) mouseOn(c.lock());
                (*series)[static_cast<size_t>(first)]->previous(*this);
                (*series)[static_cast<size_t>(second)]->previous(*this);
                if (hard) {
                  // The hard game starts over on a mismatch: found pairs get their mouse input
                  // back and their faces are turned back too. The list is then cleared, so the
                  // next mismatch does not turn them a second time.
                  for (const auto& c : *all) mouseOn(c.lock());
                  for (const auto& s : *solvedSeries) s->previous(*this);
                  solvedSeries->clear();
                }
                *opened = -1;
                *blocked = false;
              });
  };
  // `opened` carries the state from click to click: the first card of a try sets it, and a match
  // or a finished turn-back puts it back to -1.
  auto turnUp = [this, all, series, opened, solvedSeries, hard, pairs, card, turnBack, onSolved](int c) {
    const int first = *opened;
    if (first < 0) {
      *opened = c;
      // The open card gives up its mouse input, so a second click cannot turn it further or
      // compare it with itself.
      mouseOff(card(c));
      return;
    }
    // Cards c and c + pairs belong together, and the remainder makes this work both ways: with 4
    // pairs, card 1 gives 5 and card 5 gives (5 + 4) % 8 = 1.
    if (first == (c + pairs) % (2 * pairs)) {
      if (hard) {
        solvedSeries->push_back((*series)[static_cast<size_t>(first)]);
        solvedSeries->push_back((*series)[static_cast<size_t>(c)]);
      }
      mouseOff(card(c));
      *opened = -1;
      // A found card is known by its mouse input being off, so the game is won when no card takes
      // the mouse. Code that switches a card's mouse input off for another reason would affect
      // this test.
      if (std::none_of(all->begin(), all->end(), [](const WeakSprite& w) {
            auto part = w.lock();
            return part && part->mouseEnabled();
          }))
        Utility::execute(onSolved);
      return;
    }
    // Must come before turnBack, which restores just the cards it finds with mouse input on; the
    // first card would otherwise stay off and pass as found.
    mouseOn(card(first));
    turnBack(first, c);
  };
  auto autoSolve = [this, opened, pairs, card] {
    if (*opened >= 0) {
      rt::Log::write("Memory: one card is opened.");
      return;
    }
    for (int k = 0; k < pairs; ++k) {
      if (auto x = card(k); x && x->mouseEnabled()) clickPart(x);
      if (auto y = card(k + pairs); y && y->mouseEnabled()) clickPart(y);
    }
  };
  Predicate condition = [blocked, predicate] { return !*blocked && evaluatePredicate(predicate); };
  for (size_t c = 0; c < cards.size(); ++c) {
    actionUse(cards[c], actionSeriesNext((*series)[c]), condition,
              [turnUp, c] { turnUp(static_cast<int>(c)); });
    debugTrigger(cards[c], autoSolve);
  }
}

// ---------------------------------------------------------------- rotation lock

void Room::actionRotationLock(const SpritePtr& left, const SpritePtr& right, const SpritePtr& lock, int turns,
                              std::vector<int> combinations, Predicate predicate, Action onComplete) {
  Assert(left && right && lock, "actionRotationLock: a button or the dial is missing");
  Assert(turns > 0, "actionRotationLock " + partName(lock) + ": a dial needs at least one position");
  // `reads` yields 1 to turns, so a number outside that range could never be dialled.
  for (int number : combinations)
    Assert(number >= 1 && number <= turns,
           "actionRotationLock " + partName(lock) + ": the dial has no number " + std::to_string(number));
  auto taken = std::make_shared<size_t>(0);   // currentCombination
  // 0 until the first turn, so the first click passes as a change of direction whichever button it
  // comes from.
  auto direction = std::make_shared<int>(0);  // currentDirection
  auto value = std::make_shared<int>(0);      // currentValue
  auto numbers = std::make_shared<const std::vector<int>>(std::move(combinations));
  WeakSprite weakLock = lock;
  auto buttons = std::make_shared<const WeakSprites>(weakly(Sprites{left, right}));
  // The number at the dial's top at a position; positions wrap both ways, so a last
  // number across the wrap is read as well from either side.
  auto reads = [turns](int position) { return turns - ((position % turns) + turns) % turns; };
  auto turn = [this, taken, direction, value, numbers, weakLock, buttons, turns, reads, onComplete](int way) {
    // A number is entered by reversing on it; reversing on a wrong one drops all progress. With 10
    // positions, position 0 reads 10 and position 7 reads 3, so seven steps right and one step
    // left enter a first number 3.
    if (way != *direction) {
      const bool onIt = *taken < numbers->size() && reads(*value) == (*numbers)[*taken];
      *taken = onIt ? *taken + 1 : 0;
    }
    // The last number needs no reversal: it is enough that this step would bring it to the top.
    // With 10 positions and the numbers 3 and 8, the fifth step left from position 7 would reach
    // position 2, which reads 8.
    if (!numbers->empty() && *taken == numbers->size() - 1 && reads(*value + way) == numbers->back())
      ++*taken;
    if (*taken >= numbers->size()) {
      for (const auto& b : *buttons) mouseOff(b.lock());
      Utility::execute(onComplete);
      return;
    }
    *value = ((*value + way) % turns + turns) % turns;
    *direction = way;
    if (auto dial = weakLock.lock()) {
      Transition::stop(dial);
      // A fixed quarter second, also when animations are off.
      Transition::to(dial, 0.25, {{rt::TweenProp::Rotation, dial->rotation() + way * 360.0 / turns}});
    }
  };
  actionUse(
      left, [turn] { turn(-1); }, predicate);
  actionUse(
      right, [turn] { turn(+1); }, predicate);
}

// ---------------------------------------------------------------- rotation interaction

void Room::actionRotationInteraction(const Sprites& elements, int turns, Predicate predicate,
                                     Action onComplete, int seed, bool animate) {
  checkParts(elements, "actionRotationInteraction");
  Assert(turns > 0, "actionRotationInteraction: a full turn needs at least one step");
  const double stepAngle = 360.0 / turns;
  Xorshift generator(seed + _roomSeed);
  for (const auto& part : elements) {
    // With 4 turns a draw of 0.6 gives floor(2.4) = 2 steps, a start at 180 degrees. `data` counts
    // steps, not degrees.
    part->data = static_cast<int>(std::floor(generator.generatePercent() * turns));
    Transition::apply(part, {{rt::TweenProp::Rotation, turnsOf(part) * stepAngle}});
  }
  auto solved = std::make_shared<bool>(false);
  auto parts = std::make_shared<const WeakSprites>(weakly(elements));
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  auto click = [this, solved, parts, turns, stepAngle, animate, onComplete](const WeakSprite& weak) {
    auto part = weak.lock();
    if (!part) return;
    // The count is not wrapped at a full turn: with 4 turns, 3 becomes 4 and the angle 360, so the
    // part goes on in the same direction instead of spinning back from 270 to 0.
    part->data = turnsOf(part) + 1;
    Transition::stop(part);
    // The target angle comes from the count, not from where the stopped animation left the part,
    // so quick clicks lose nothing.
    const rt::TweenProps angle{{rt::TweenProp::Rotation, turnsOf(part) * stepAngle}};
    animate ? Transition::to(part, Duration::puzzleRotation(), angle) : Transition::apply(part, angle);
    if (*solved) return;
    // Whole turns pass as upright: with 4 turns, a count of 4 or 8 is as good as 0. A part that no
    // longer exists keeps the puzzle unsolved.
    for (const auto& w : *parts)
      if (auto p = w.lock(); !p || turnsOf(p) % turns != 0) return;
    *solved = true;
    for (const auto& w : *parts) mouseOff(w.lock());
    Utility::execute(onComplete);
  };
  auto autoSolve = [this, parts, turns] {
    for (const auto& weak : *parts) {
      for (auto part = weak.lock(); part && turnsOf(part) % turns != 0;) {
        const int before = turnsOf(part);
        clickPart(part);
        // A click may be refused, for instance by the predicate; without this check the loop would
        // then click the same part forever.
        if (turnsOf(part) == before) {
          rt::Log::write("NOTE(Varnek): Auto-solver stopped: " + partName(part) + " does not turn.");
          return;
        }
      }
    }
  };
  for (const auto& part : elements) {
    actionUse(
        part, [click, weak = WeakSprite(part)] { click(weak); }, condition);
    debugTrigger(part, autoSolve);
  }
}

// ---------------------------------------------------------------- rotation sequence

void Room::actionRotationSequence(const Sprites& buttons, const SpritePtr& rotatingElement,
                                  std::vector<int> sequence, Predicate predicate, Action onComplete) {
  checkParts(buttons, "actionRotationSequence");
  Assert(rotatingElement, "actionRotationSequence: the turning part is missing");
  for (int index : sequence)
    Assert(index >= 0 && index < static_cast<int>(buttons.size()),
           "actionRotationSequence " + partName(rotatingElement) + ": the sequence names button " +
               std::to_string(index) + " of " + std::to_string(buttons.size()));
  // Eight buttons give 45 degrees, so button 3 turns the part to 135. The max keeps an empty list
  // from dividing by zero.
  const double stepAngle = 360.0 / static_cast<double>(std::max<size_t>(buttons.size(), 1));
  auto solved = std::make_shared<bool>(false);
  auto last = std::make_shared<std::vector<int>>();  // lastIndicies
  auto code = std::make_shared<const std::vector<int>>(std::move(sequence));
  auto parts = std::make_shared<const WeakSprites>(weakly(buttons));
  WeakSprite weakTurning = rotatingElement;
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  auto press = [this, solved, last, code, parts, weakTurning, stepAngle, onComplete](int i) {
    last->push_back(i);
    // Keeps a window of the latest presses no longer than the code, so a mistake needs no reset:
    // for the code 1, 2, 1 the presses 0, 1, 2, 1 leave exactly 1, 2, 1.
    if (last->size() > code->size()) last->erase(last->begin());
    if (auto turning = weakTurning.lock()) {
      Transition::stop(turning);
      Transition::to(turning, Duration::puzzleRotation(), {{rt::TweenProp::Rotation, i * stepAngle}});
    }
    if (*solved || *last != *code) return;
    *solved = true;
    for (const auto& w : *parts) mouseOff(w.lock());
    Utility::execute(onComplete);
  };
  auto autoSolve = [this, code, parts] {
    // Playing the whole code pushes older presses out of the window, so nothing has to be cleared
    // first.
    for (int index : *code) clickPart((*parts)[static_cast<size_t>(index)].lock());
  };
  for (size_t i = 0; i < buttons.size(); ++i) {
    actionUse(
        buttons[i], [press, i] { press(static_cast<int>(i)); }, condition);
    debugTrigger(buttons[i], autoSolve);
  }
}

// ---------------------------------------------------------------- swap

void Room::actionSwapInteraction(const Sprites& elements, const SpritePtr& marker, Predicate predicate,
                                 Action onComplete, int seed) {
  checkParts(elements, "actionSwapInteraction");
  checkHitAreas(elements, "actionSwapInteraction");
  // Each part's home must be recorded before placeShuffled moves the first one, because a move
  // reads the record of the slot's original owner.
  for (size_t i = 0; i < elements.size(); ++i)
    elements[i]->data = slotHere(elements[i], static_cast<int>(i), true);
  placeShuffled(elements, seed + _roomSeed);
  auto solved = std::make_shared<bool>(false);
  auto selected = std::make_shared<int>(-1);
  auto parts = std::make_shared<const WeakSprites>(weakly(elements));
  WeakSprite weakMarker = marker;
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  auto click = [this, solved, selected, parts, weakMarker, onComplete](int i) {
    const Sprites all = strongly(*parts);
    auto mark = weakMarker.lock();
    if (*selected < 0 || *selected == i) {
      const bool select = *selected < 0;
      *selected = select ? i : -1;
      if (select) markerOnto(mark, all[static_cast<size_t>(i)]);
      if (mark) changeEnabledState(mark, select);
      return;
    }
    const SpritePtr& first = all[static_cast<size_t>(*selected)];
    const SpritePtr& second = all[static_cast<size_t>(i)];
    // Saved first, as moveToSlot overwrites the part's "current"; without this copy both parts
    // would end in the same slot.
    const int firstSlot = static_cast<int>(slotOf(first).at("current"));
    moveToSlot(first, static_cast<int>(slotOf(second).at("current")), all);
    moveToSlot(second, firstSlot, all);
    announce(second->documentName + ".swap." + first->name() + "." + second->name());
    *selected = -1;
    if (mark) changeEnabledState(mark, false);
    if (*solved || !allHome(*parts)) return;
    *solved = true;
    for (const auto& part : all) mouseOff(part);
    Utility::execute(onComplete);
  };
  // One pass: each part sends home the first later part whose slot it holds.
  auto autoSolve = [this, selected, parts] {
    const Sprites all = strongly(*parts);
    // Clicking the selected part drops the selection; otherwise the next click would swap with it
    // instead of selecting.
    if (*selected >= 0) clickPart(all[static_cast<size_t>(*selected)]);
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        if (slotOf(all[i]).at("current") != slotOf(all[j]).at("correct")) continue;
        clickPart(all[j]);
        clickPart(all[i]);
        break;
      }
    }
  };
  for (size_t i = 0; i < elements.size(); ++i) {
    actionUse(
        elements[i], [click, i] { click(static_cast<int>(i)); }, condition);
    debugTrigger(elements[i], autoSolve);
  }
}

Action Room::actionShuffle(const Sprites& elements, Predicate predicate, int seed) {
  checkParts(elements, "actionShuffle");
  checkHitAreas(elements, "actionShuffle");
  return [this, alive = aliveToken(), parts = weakly(elements), predicate = std::move(predicate), seed] {
    if (alive.expired() || !evaluatePredicate(predicate)) return;
    const Sprites all = strongly(parts);
    // A missing part would be dereferenced below, so the shuffle is dropped as a whole.
    if (std::find(all.begin(), all.end(), nullptr) != all.end()) return;
    // The slots are where the parts stand when the action runs, so a second run shuffles from the
    // positions the first one left.
    for (size_t i = 0; i < all.size(); ++i) all[i]->data = slotHere(all[i], static_cast<int>(i), false);
    placeShuffled(all, seed + _roomSeed);
  };
}

// ---------------------------------------------------------------- sliding tiles

void Room::actionSwapInteractionAdjecent(const Sprites& elements, int lineElementCount,
                                         std::vector<int> startTable, std::vector<int> solutionTable,
                                         const SpritePtr& marker, Predicate predicate, Action onComplete) {
  checkParts(elements, "actionSwapInteractionAdjecent");
  Assert(lineElementCount > 0, "actionSwapInteractionAdjecent: a row needs at least one cell");
  Assert(startTable.size() == elements.size() && solutionTable.size() == elements.size(),
         "actionSwapInteractionAdjecent: " + std::to_string(elements.size()) + " cells, " +
             std::to_string(startTable.size()) + " start kinds, " + std::to_string(solutionTable.size()) +
             " wanted kinds");
  // The kind of each cell goes into `data`; kind 0 is the empty cell that a tile can slide into.
  for (size_t i = 0; i < elements.size(); ++i) elements[i]->data = startTable[i];
  auto grid = std::make_shared<WeakSprites>(weakly(elements));  // entry p: the cell at grid position p
  auto solved = std::make_shared<bool>(false);
  auto selected = std::make_shared<WeakSprite>();
  auto wanted = std::make_shared<const std::vector<int>>(std::move(solutionTable));
  WeakSprite weakMarker = marker;
  Predicate condition = [solved, predicate] { return !*solved && evaluatePredicate(predicate); };
  auto positionOf = [grid](const SpritePtr& cell) {
    for (size_t p = 0; p < grid->size(); ++p)
      if ((*grid)[p].lock() == cell) return static_cast<int>(p);
    return -1;
  };
  auto adjacent = [lineElementCount](int p, int q) {
    // Distance in columns plus distance in rows must be 1. With 3 cells per row, positions 1 and 4
    // are neighbours (0 + 1), while 2 and 3 are not (2 + 1), being at opposite ends of two rows.
    return std::abs(p % lineElementCount - q % lineElementCount) +
               std::abs(p / lineElementCount - q / lineElementCount) ==
           1;
  };
  auto select = [this, selected, weakMarker](const SpritePtr& tile) {
    *selected = tile;
    if (auto mark = weakMarker.lock()) {
      // The marker may still be following a slide; that animation would carry it off the newly
      // selected tile.
      Transition::stop(mark);
      markerOnto(mark, tile);
      changeEnabledState(mark, true);
    }
  };
  auto testSolved = [this, grid, solved, wanted, weakMarker, onComplete] {
    for (size_t p = 0; p < grid->size(); ++p) {
      auto cell = (*grid)[p].lock();
      // A wanted kind of 3 accepts whatever lies there; any other number must match the cell's
      // kind, and a cell that no longer exists then fails.
      if ((*wanted)[p] != 3 && (!cell || (*wanted)[p] != turnsOf(cell))) return;
    }
    if (auto mark = weakMarker.lock()) changeEnabledState(mark, false);
    *solved = true;
    for (const auto& w : *grid) mouseOff(w.lock());
    Utility::execute(onComplete);
  };
  auto slide = [this, grid, weakMarker, testSolved](const SpritePtr& tile, int from, const SpritePtr& empty,
                                                    int to) {
    // The grid changes before the animation, since testSolved at the end reads the grid and the
    // kinds, not the positions on the screen.
    std::swap((*grid)[static_cast<size_t>(from)], (*grid)[static_cast<size_t>(to)]);
    Transition::stop(tile);
    Transition::stop(empty);
    const double tileX = tile->x(), tileY = tile->y(), emptyX = empty->x(), emptyY = empty->y();
    Transition::to(tile, Duration::puzzleSwap(), {{rt::TweenProp::X, emptyX}, {rt::TweenProp::Y, emptyY}});
    Transition::to(empty, Duration::puzzleSwap(), {{rt::TweenProp::X, tileX}, {rt::TweenProp::Y, tileY}});
    auto tileArea = tile->hitArea(), emptyArea = empty->hitArea();
    if (tileArea && emptyArea) {
      const double ax = tileArea->x(), ay = tileArea->y();
      Transition::apply(tileArea, {{rt::TweenProp::X, emptyArea->x()}, {rt::TweenProp::Y, emptyArea->y()}});
      Transition::apply(emptyArea, {{rt::TweenProp::X, ax}, {rt::TweenProp::Y, ay}});
    }
    if (auto mark = weakMarker.lock()) {
      // The tile stays selected after the slide, so the marker goes along; its goal comes from the
      // saved place because the tile itself may still be moving.
      rt::Point p = toParentSpace(*tile, {emptyX, emptyY}, *mark);
      Transition::to(mark, Duration::puzzleSwap(), {{rt::TweenProp::X, p.x}, {rt::TweenProp::Y, p.y}});
    }
    announce(tile->documentName + ".swap." + tile->name() + "." + empty->name());
    testSolved();
  };
  auto click = [this, selected, weakMarker, positionOf, adjacent, select, slide](const WeakSprite& weak) {
    auto cell = weak.lock();
    auto tile = selected->lock();
    if (!cell) return;
    // An empty cell cannot become the selection. A click on one does something just when the
    // selected tile is next to it, while a click on another tile moves the selection there.
    const bool isEmpty = turnsOf(cell) == 0;
    if (cell == tile) {
      selected->reset();
      if (auto mark = weakMarker.lock()) changeEnabledState(mark, false);
    } else if (!isEmpty) {
      select(cell);
    } else if (tile && adjacent(positionOf(tile), positionOf(cell))) {
      slide(tile, positionOf(tile), cell, positionOf(cell));
    }
  };
  // The action is attached to the cell itself, so it captures a weak pointer; a strong one could
  // let the cell keep itself alive.
  for (const auto& cell : elements)
    actionUse(
        cell, [click, weak = WeakSprite(cell)] { click(weak); }, condition);
}

}  // namespace qg
