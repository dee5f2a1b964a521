// The skeleton the stock puzzles share: the gate, the wait, the finish, the
// developers' solver and how long a puzzle lives.
#include <memory>

#include "escapes/PuzzleFixture.h"
#include "escapes/puzzles/Puzzle.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Duration.h"

using namespace qg;

namespace {

class PuzzleSwitches : public Document {
 public:
  explicit PuzzleSwitches(IPackagePtr p = nullptr) : Document("PuzzleSwitches", std::move(p)) {}
  SpritePtr step = picture("step").at(100, 100).interactive();
  SpritePtr pause = picture("pause").at(200, 100).interactive();
};

// Two clicks on `step` solve it; a click on `pause` waits a card's turn, during which
// the gate is shut.
class Switches : public Puzzle {
 public:
  // The parts are held weakly because their click bindings hold the puzzle; strong pointers in
  // both directions would keep each other alive. The order in the list counts: bindParts() takes
  // `step` as 0 and `pause` as 1.
  Switches(Room& room, const PuzzleSwitches& doc, Predicate predicate, Action onComplete)
      : Puzzle(room, std::move(predicate)),
        _parts(weakly(Sprites{doc.step, doc.pause})),
        _onComplete(onComplete) {}

  int steps = 0;
  int solverRuns = 0;
  bool waiting = false;

 protected:
  // Each handler captures a shared pointer to the puzzle, and these captures are what keeps it
  // alive.
  void bindParts() override {
    auto self = this->self<Switches>();
    bindPart(_parts[0].lock(), [self] {
      // The exact comparison is enough, since finishing shuts the gate and no third click is
      // counted.
      if (++self->steps == 2) self->finish(self->_parts, self->_onComplete);
    });
    bindPart(_parts[1].lock(), [self] {
      // Set before the wait is asked for: in a replay the wait takes no time, and a flag set
      // afterwards could stay on for good.
      self->waiting = true;
      self->afterWait(Duration::memoryFlip(), [self] { self->waiting = false; });
    });
  }
  void autoSolve() override { ++solverRuns; }
  bool accepting() const override { return !waiting; }

 private:
  WeakSprites _parts;
  Action _onComplete;
};

class PuzzleBaseTest : public PuzzleTest {
 protected:
  using Doc = PuzzleSwitches;
  // The returned function runs while a room is being built and overwrites `puzzle`, so with
  // several rooms the member points to the puzzle built last.
  SetupOf<Doc> switches(Predicate predicate = nullptr) {
    return [this, predicate](auto& r) {
      puzzle = Puzzle::install<Switches>(r, *r.doc, predicate, [this] { ++completed; });
    };
  }
  std::shared_ptr<Switches> puzzle;
  int completed = 0;
};

TEST_F(PuzzleBaseTest, TheGateShutsWhileWaitingAndOnceSolvedButTheClicksAreStillRecorded) {
  auto room = build<Doc>(switches());
  auto& d = *room->doc;
  click(d.pause);
  click(d.step);  // waiting: refused
  EXPECT_EQ(puzzle->steps, 0);
  // Long enough for the wait started by `pause` to end, which opens the gate again.
  runtime().advance(300);
  click(d.step);
  click(d.step);
  EXPECT_TRUE(puzzle->solved());
  EXPECT_EQ(completed, 1);
  // Finishing takes the mouse input from the parts but leaves them enabled, so they stay on
  // screen.
  EXPECT_FALSE(d.step->mouseEnabled());
  EXPECT_FALSE(d.pause->mouseEnabled());
  EXPECT_TRUE(d.step->enabled());
  click(d.step);  // solved: refused
  EXPECT_EQ(puzzle->steps, 2);
  EXPECT_EQ(completed, 1);
  // The clicks are pause, a refused step, two counted steps and one more refused step. Refused
  // ones are recorded as well, so 5 × 2 = 10 bytes.
  EXPECT_EQ(inputs(*room).size(), 10u);  // five clicks of two bytes
}

TEST_F(PuzzleBaseTest, TheRoomsConditionGuardsEveryPart) {
  bool open = false;
  // `open` is captured by reference, and changing it later opens the puzzle, so the condition is
  // asked at each click and not once when the puzzle is installed.
  auto room = build<Doc>(switches([&open] { return open; }));
  click(room->doc->step);
  click(room->doc->pause);
  EXPECT_EQ(puzzle->steps, 0);
  EXPECT_FALSE(puzzle->waiting);
  open = true;
  click(room->doc->step);
  EXPECT_EQ(puzzle->steps, 1);
}

TEST_F(PuzzleBaseTest, AWaitTakesNoTimeInAReplayAndNeverEndsAfterDispose) {
  auto room = build<Doc>(switches());
  click(room->doc->pause);
  EXPECT_TRUE(puzzle->waiting);
  // From here `puzzle` is the fresh room's, whose flag the replay sets and clears again without
  // the clock moving.
  auto fresh = build<Doc>(switches(), 1, false);
  fresh->loadFromReplay(room->replay());
  EXPECT_FALSE(puzzle->waiting);  // the replayed room's puzzle waited no time

  auto third = build<Doc>(switches());
  click(third->doc->pause);
  // Disposed in mid-wait, the callback must not run even when the clock passes its time. The
  // fixture's own pointer keeps the puzzle readable after its room is gone.
  third->dispose();
  runtime().advance(1000);
  EXPECT_TRUE(puzzle->waiting);
}

TEST_F(PuzzleBaseTest, TheSolverAnswersTheRightClickInTheDebuggerOnly) {
  auto room = build<Doc>(switches());
  rightClick(room->doc->step);
  EXPECT_EQ(puzzle->solverRuns, 0);
  runtime().setDebugger(true);
  // Built anew, so that the parts are bound with the debugger already on.
  room = build<Doc>(switches());
  rightClick(room->doc->step);
  rightClick(room->doc->pause);
  EXPECT_EQ(puzzle->solverRuns, 2);
}

TEST_F(PuzzleBaseTest, APuzzleLivesAsLongAsItsPartsBindings) {
  auto room = build<Doc>(switches());
  std::weak_ptr<Switches> weak = puzzle;
  // Gives up the fixture's pointer, so the bindings are the puzzle's last owners; dispose() drops
  // them and the puzzle ends with them.
  puzzle.reset();
  click(room->doc->step);
  ASSERT_FALSE(weak.expired());
  EXPECT_EQ(weak.lock()->steps, 1);
  room->dispose();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
