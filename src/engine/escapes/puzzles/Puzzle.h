#pragma once
#include <memory>
#include <utility>

#include "escapes/AreaAction.h"
#include "escapes/EngineTypes.h"
#include "escapes/PartRefs.h"
#include "util/Callbacks.h"

namespace qg {

class Room;

// The skeleton every stock puzzle shares: a solved flag, the gate its parts' clicks
// pass (not solved, not waiting, and the room's own predicate), the developers'
// auto-solver on a part's right click, the finish that turns the parts' mouse off,
// and a wait that takes no time in a replay.
//
// A puzzle lives as long as the bindings on its parts: install() builds it, checks
// its parts (the constructor), and binds them; each binding holds the puzzle.
class Puzzle : public std::enable_shared_from_this<Puzzle> {
 public:
  template <class P, class... Args>
  static std::shared_ptr<P> install(Room& room, Args&&... args) {
    auto puzzle = std::make_shared<P>(room, std::forward<Args>(args)...);
    static_cast<Puzzle&>(*puzzle).bindParts();
    return puzzle;
  }

  virtual ~Puzzle() = default;
  Puzzle(const Puzzle&) = delete;
  Puzzle& operator=(const Puzzle&) = delete;

  bool solved() const { return _solved; }

 protected:
  Puzzle(Room& room, Predicate predicate) : _room(room), _predicate(std::move(predicate)) {}

  virtual void bindParts() = 0;
  // What the developers' right click does; nothing unless a puzzle has a solver.
  virtual void autoSolve() {}
  // False while the puzzle waits (a turn-back, a blink): its parts take no clicks.
  virtual bool accepting() const { return true; }

  Room& room() const { return _room; }
  // The room's own condition for the puzzle, as given.
  const Predicate& predicate() const { return _predicate; }
  // The gate for a part's click: not solved, accepting, and the room's condition.
  Predicate gate();
  // Calls the puzzle's auto-solver.
  Action solver();
  // A part's click runs `onClick` through the gate; its right click, the auto-solver.
  void bindPart(const SpritePtr& part, Action onClick);
  // Solved: the parts take no more clicks (they stay shown), then `onComplete` runs.
  void finish(const WeakSprites& parts, const Action& onComplete);
  void markSolved() { _solved = true; }
  // A wait: at once when it takes no time (a replay), else owned by the room.
  void afterWait(double seconds, Action then);

  template <class P>
  std::shared_ptr<P> self() {
    return std::static_pointer_cast<P>(shared_from_this());
  }

  // The room's vocabulary a puzzle binds its parts with (see Room).
  void actionUse(const SpritePtr& area, AreaAction action, Predicate predicate = nullptr,
                 Action onComplete = nullptr);
  void actionFlip(const SpritePtr& target, const FlippablePtr& newTarget, Predicate predicate,
                  Action onComplete);
  Action actionAddItem(const SpritePtr& item);
  Action actionSeriesNext(const SeriesPtr& series);
  Predicate predicateItem(const SpritePtr& item);

  // The room's puzzle helpers (see Room).
  void clickPart(const SpritePtr& part);
  void debugTrigger(const SpritePtr& part, Action callback);
  static void mouseOff(const SpritePtr& part);
  static void mouseOn(const SpritePtr& part);

 private:
  Room& _room;
  Predicate _predicate;
  bool _solved = false;
};

}  // namespace qg
