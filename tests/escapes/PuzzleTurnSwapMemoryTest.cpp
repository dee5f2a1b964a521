// The memory, rotation, swap, shuffle and sliding-tile puzzles.
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/PuzzleFixture.h"

using namespace qg;

namespace {

using SlotData = std::map<std::string, double>;

// Four pairs of cards, each a container of its back (shown) and its face.
class PuzzleCards : public Document {
 public:
  explicit PuzzleCards(IPackagePtr p = nullptr) : Document("PuzzleCards", std::move(p)) {}
  // Members are initialised in the order they are declared, so a container has to stand before the
  // two faces that are put in it. The back goes in first and the face second; faceUp() relies on
  // this order when it reads child 1.
  SpritePtr tileX1 = dummy("tileX1").at(100, 100).interactive();
  SpritePtr tileX1_c1 = picture("tileX1_c1").in(tileX1);
  SpritePtr tileX1_c2 = picture("tileX1_c2").in(tileX1).hidden();
  SpritePtr tileX2 = dummy("tileX2").at(200, 100).interactive();
  SpritePtr tileX2_c1 = picture("tileX2_c1").in(tileX2);
  SpritePtr tileX2_c2 = picture("tileX2_c2").in(tileX2).hidden();
  SpritePtr tileX3 = dummy("tileX3").at(300, 100).interactive();
  SpritePtr tileX3_c1 = picture("tileX3_c1").in(tileX3);
  SpritePtr tileX3_c2 = picture("tileX3_c2").in(tileX3).hidden();
  SpritePtr tileX4 = dummy("tileX4").at(400, 100).interactive();
  SpritePtr tileX4_c1 = picture("tileX4_c1").in(tileX4);
  SpritePtr tileX4_c2 = picture("tileX4_c2").in(tileX4).hidden();
  SpritePtr tileY1 = dummy("tileY1").at(100, 250).interactive();
  SpritePtr tileY1_c1 = picture("tileY1_c1").in(tileY1);
  SpritePtr tileY1_c2 = picture("tileY1_c2").in(tileY1).hidden();
  SpritePtr tileY2 = dummy("tileY2").at(200, 250).interactive();
  SpritePtr tileY2_c1 = picture("tileY2_c1").in(tileY2);
  SpritePtr tileY2_c2 = picture("tileY2_c2").in(tileY2).hidden();
  SpritePtr tileY3 = dummy("tileY3").at(300, 250).interactive();
  SpritePtr tileY3_c1 = picture("tileY3_c1").in(tileY3);
  SpritePtr tileY3_c2 = picture("tileY3_c2").in(tileY3).hidden();
  SpritePtr tileY4 = dummy("tileY4").at(400, 250).interactive();
  SpritePtr tileY4_c1 = picture("tileY4_c1").in(tileY4);
  SpritePtr tileY4_c2 = picture("tileY4_c2").in(tileY4).hidden();
  // Index k of this collection is card k + 1 of its row, so tileXCollection[0] and
  // tileYCollection[0] make the first pair. The tests use this to open matching cards by index.
  Sprites tileXCollection = collection("tileXCollection");
  SpriteLists tileXCollection_cCollection = collections("tileXCollection_cCollection");
  Sprites tileYCollection = collection("tileYCollection");
  SpriteLists tileYCollection_cCollection = collections("tileYCollection_cCollection");
};

// Six tiles that turn, a dial with its two buttons, and four buttons that point a
// circle at themselves.
class PuzzleTurns : public Document {
 public:
  explicit PuzzleTurns(IPackagePtr p = nullptr) : Document("PuzzleTurns", std::move(p)) {}
  // The collection index follows the number in the name, and the tests read starting counts in
  // that order. The pivot matters only for parts that rotate, which is why left, right and the
  // buttons have none.
  SpritePtr slice0 = picture("slice0").at(100, 100).pivot(20, 20).interactive();
  SpritePtr slice1 = picture("slice1").at(150, 100).pivot(20, 20).interactive();
  SpritePtr slice2 = picture("slice2").at(200, 100).pivot(20, 20).interactive();
  SpritePtr slice3 = picture("slice3").at(250, 100).pivot(20, 20).interactive();
  SpritePtr slice4 = picture("slice4").at(300, 100).pivot(20, 20).interactive();
  SpritePtr slice5 = picture("slice5").at(350, 100).pivot(20, 20).interactive();
  SpritePtr left = picture("left").at(100, 300).interactive();
  SpritePtr right = picture("right").at(200, 300).interactive();
  SpritePtr dial = picture("dial").at(150, 400).pivot(30, 30);
  // The four buttons are addressed by index in the rotation sequence, so button1 is 0 and button4
  // is 3.
  SpritePtr button1 = picture("button1").at(400, 300).interactive();
  SpritePtr button2 = picture("button2").at(450, 300).interactive();
  SpritePtr button3 = picture("button3").at(500, 300).interactive();
  SpritePtr button4 = picture("button4").at(550, 300).interactive();
  SpritePtr circle = picture("circle").at(475, 400).pivot(40, 40).interactive();
  Sprites sliceCollection = collection("sliceCollection");
  Sprites buttonCollection = collection("buttonCollection");
};

// Sixteen tiles in a 4 x 4 grid, three pieces with hit areas and a marker.
class PuzzleSwap : public Document {
 public:
  explicit PuzzleSwap(IPackagePtr p = nullptr) : Document("PuzzleSwap", std::move(p)) {}
  // Tile n stands at x = 100 + 60 * (n % 4) and y = 100 + 60 * (n / 4); tile6, for example, is at
  // (220, 160). The seeded swap test recomputes places with this formula, so moving a tile here
  // means changing it there too.
  SpritePtr tile0 = picture("tile0").at(100, 100).interactive();
  SpritePtr tile1 = picture("tile1").at(160, 100).interactive();
  SpritePtr tile2 = picture("tile2").at(220, 100).interactive();
  SpritePtr tile3 = picture("tile3").at(280, 100).interactive();
  SpritePtr tile4 = picture("tile4").at(100, 160).interactive();
  SpritePtr tile5 = picture("tile5").at(160, 160).interactive();
  SpritePtr tile6 = picture("tile6").at(220, 160).interactive();
  SpritePtr tile7 = picture("tile7").at(280, 160).interactive();
  SpritePtr tile8 = picture("tile8").at(100, 220).interactive();
  SpritePtr tile9 = picture("tile9").at(160, 220).interactive();
  SpritePtr tile10 = picture("tile10").at(220, 220).interactive();
  SpritePtr tile11 = picture("tile11").at(280, 220).interactive();
  SpritePtr tile12 = picture("tile12").at(100, 280).interactive();
  SpritePtr tile13 = picture("tile13").at(160, 280).interactive();
  SpritePtr tile14 = picture("tile14").at(220, 280).interactive();
  SpritePtr tile15 = picture("tile15").at(280, 280).interactive();
  // Each area lies 10 below its piece and the pieces are 100 apart in one row.
  // HitAreasMoveWithTheirParts checks exactly these numbers.
  HitArea piece1_area = area("piece1_area").at(500, 110).size(50, 50).interactive();
  SpritePtr piece1 = dummy("piece1").at(500, 100).interactive();
  HitArea piece2_area = area("piece2_area").at(600, 110).size(50, 50).interactive();
  SpritePtr piece2 = dummy("piece2").at(600, 100).interactive();
  HitArea piece3_area = area("piece3_area").at(700, 110).size(50, 50).interactive();
  SpritePtr piece3 = dummy("piece3").at(700, 100).interactive();
  SpritePtr marker = picture("marker").hidden();
  Sprites tileCollection = collection("tileCollection");
  Sprites pieceCollection = collection("pieceCollection");
};

// Six cells in two rows of three and a marker.
class PuzzleSlide : public Document {
 public:
  explicit PuzzleSlide(IPackagePtr p = nullptr) : Document("PuzzleSlide", std::move(p)) {}
  // Cells are numbered row by row, three to a row, so cell5 lies directly under cell2 and cell4
  // lies diagonally to it. The sliding tests depend on both relations.
  SpritePtr cell0 = picture("cell0").at(100, 100).interactive();
  SpritePtr cell1 = picture("cell1").at(160, 100).interactive();
  SpritePtr cell2 = picture("cell2").at(220, 100).interactive();
  SpritePtr cell3 = picture("cell3").at(100, 160).interactive();
  SpritePtr cell4 = picture("cell4").at(160, 160).interactive();
  SpritePtr cell5 = picture("cell5").at(220, 160).interactive();
  SpritePtr marker = picture("marker").hidden();
  Sprites cellCollection = collection("cellCollection");
};

// Reads the turn count that the rotation interaction keeps in a part's data. The cast throws
// std::bad_any_cast if the data holds another type, so this works only on parts already set up by
// that puzzle.
int dataOf(const SpritePtr& part) {
  return std::any_cast<int>(part->data);
}
// Copies the whole slot map out of the part and picks one field, so changing the result does not
// touch the part. A missing field throws std::out_of_range, as "correct" would after a plain
// shuffle.
double slot(const SpritePtr& part, const std::string& field) {
  return std::any_cast<SlotData>(part->data).at(field);
}

// ---------------------------------------------------------------- memory

class MemoryTest : public PuzzleTest {
 protected:
  using Doc = PuzzleCards;
  // Returns the setup instead of running it, because a test needs it twice: once for build() and
  // again for replayed(). Both closures count on the same member, so the tests check solved before
  // they call replayed().
  SetupOf<Doc> memory(bool hard = false) {
    return [this, hard](auto& r) {
      for (const auto& card : r.doc->tileXCollection) drawBox(card);
      for (const auto& card : r.doc->tileYCollection) drawBox(card);
      r.actionMemory(
          r.doc->tileXCollection, r.doc->tileXCollection_cCollection, r.doc->tileYCollection,
          r.doc->tileYCollection_cCollection, [this] { ++solved; }, "Memory", nullptr, hard);
    };
  }
  // Child 1 is the face, since each card adds its back first. The pointer cast is unchecked, so
  // the card must have a second child and that child must be an InteractiveSprite.
  static bool faceUp(const SpritePtr& card) {
    return std::static_pointer_cast<InteractiveSprite>(card->getChildAt(1))->enabled();
  }
  // Counts over both rows, so the result runs from 0 to 8. The braces copy the two lists of
  // pointers, not the cards themselves.
  static int faceUpCount(const Doc& d) {
    int n = 0;
    for (const auto& list : {d.tileXCollection, d.tileYCollection})
      for (const auto& card : list) n += faceUp(card) ? 1 : 0;
    return n;
  }
  // Googletest creates a new fixture for each test, so the count starts at 0 every time, but it
  // adds up over the rooms built within one test.
  int solved = 0;
};

TEST_F(MemoryTest, PairsStayOpenAndTheLastPairSolvesIt) {
  auto room = build<Doc>(memory());
  listen(*room);
  auto& d = *room->doc;
  click(d.tileX2);
  // The order is part of the check: the use is announced first, then the back is hidden before the
  // face is shown, and the puzzle's own event comes last.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"PuzzleCards.tileX2.used.emptyHanded", "PuzzleCards.tileX2_c1.hide",
                                      "PuzzleCards.tileX2_c2.show", "Memory.next"}));
  // An open card takes no clicks, so it cannot be chosen again as its own partner.
  EXPECT_FALSE(d.tileX2->mouseEnabled());
  click(d.tileY2);
  EXPECT_FALSE(d.tileY2->mouseEnabled());
  // Index 1 is left out because tileX2 and tileY2 are already open. Here the Y card is clicked
  // first, which shows that a pair may be started from either row.
  for (int k : {0, 2, 3}) {
    click(d.tileYCollection[static_cast<size_t>(k)]);
    click(d.tileXCollection[static_cast<size_t>(k)]);
  }
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(faceUpCount(d), 8);
  replayed(room, memory());
}

TEST_F(MemoryTest, AMismatchTurnsBothBackAfterTheWaitDuringWhichTheCardsTakeNoClicks) {
  auto room = build<Doc>(memory());
  listen(*room);
  auto& d = *room->doc;
  click(d.tileX1);
  click(d.tileY2);
  EXPECT_TRUE(d.tileX1->mouseEnabled() == false && faceUp(d.tileX1) && faceUp(d.tileY2));
  // The inputs are saved and the heard events cleared after the mismatch, so the two checks below
  // cover nothing but the click made during the wait.
  const auto before = inputs(*room);
  heard.clear();
  EXPECT_NE(stageClick(d.tileX3), d.tileX3.get());  // neither recorded nor announced
  EXPECT_EQ(inputs(*room), before);
  EXPECT_TRUE(heard.empty());

  runtime().advance(300);
  // The cards turn back in the order they were opened, tileX1 before tileY2, and each one hides
  // its face, shows its back and then reports one step back.
  EXPECT_EQ(heard, (std::vector<std::string>{"PuzzleCards.tileX1_c2.hide", "PuzzleCards.tileX1_c1.show",
                                             "Memory.previous", "PuzzleCards.tileY2_c2.hide",
                                             "PuzzleCards.tileY2_c1.show", "Memory.previous"}));
  EXPECT_TRUE(d.tileX1->mouseEnabled());
  EXPECT_EQ(stageClick(d.tileX3), d.tileX3.get());
  // A recorded click adds two bytes, so the growth by 2 shows that exactly one click was accepted
  // after the wait.
  EXPECT_EQ(inputs(*room).size(), before.size() + 2);
  runtime().advance(1000);
  replayed(room, memory());
}

TEST_F(MemoryTest, HardModeTurnsEveryFoundPairBackOnAMismatch) {
  auto room = build<Doc>(memory(true));
  auto& d = *room->doc;
  // The first four clicks find pairs 1 and 2, the second of them starting from the Y row. Then
  // tileX3 and tileY4 do not match, which leaves six faces up until the wait ends.
  for (const auto& card : {d.tileX1, d.tileY1, d.tileY2, d.tileX2, d.tileX3, d.tileY4}) click(card);
  EXPECT_EQ(faceUpCount(d), 6);
  runtime().advance(300);
  // The count falls from 6 to 0 and not to 4: the mismatch also takes back the two pairs already
  // found, and their cards must accept clicks again.
  EXPECT_EQ(faceUpCount(d), 0);
  for (const auto& list : {d.tileXCollection, d.tileYCollection})
    for (const auto& card : list) EXPECT_TRUE(card->mouseEnabled()) << card->name();
  replayed(room, memory(true));
}

TEST_F(MemoryTest, NormalModeKeepsFoundPairs) {
  auto room = build<Doc>(memory());
  auto& d = *room->doc;
  // One pair and one mismatch put four faces up. After the wait only tileX1 and tileY1 remain, and
  // they stay closed to clicks.
  for (const auto& card : {d.tileX1, d.tileY1, d.tileX3, d.tileY4}) click(card);
  runtime().advance(300);
  EXPECT_EQ(faceUpCount(d), 2);
  EXPECT_FALSE(d.tileX1->mouseEnabled());
}

TEST_F(MemoryTest, TheAutoSolverTurnsUpEveryPairUnlessACardIsOpen) {
  // The auto-solver is reached by a right click, and each test that uses it turns the debugger on
  // before building the room.
  runtime().setDebugger(true);
  auto room = build<Doc>(memory(true));
  click(room->doc->tileX4);
  // With tileX4 open and unmatched the solver refuses and only writes to the log. Clicking tileY4
  // completes that pair, and the next right click can then open the other three.
  rightClick(room->doc->tileX1);
  EXPECT_TRUE(rt::Log::contains("Memory: one card is opened."));
  click(room->doc->tileY4);
  rightClick(room->doc->tileX1);
  EXPECT_EQ(solved, 1);
  // Eight cards at two bytes a click give 16. The solver's clicks are therefore recorded like a
  // player's, which lets the replay work, while neither right click adds input.
  EXPECT_EQ(inputs(*room).size(), 16u);
  replayed(room, memory(true));
}

TEST_F(MemoryTest, ACardNeedsExactlyOneShownFace) {
  // The room is built without a setup so that the start state can be spoiled first. Calling the
  // setup by hand inside the try block then lets the test catch the exception and compare its
  // text.
  auto room = build<Doc>(nullptr);
  room->doc->tileY3_c2->setEnabledStartState(true);
  try {
    memory()(*room);
    FAIL();
  } catch (const AssertionError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Memory PuzzleCards.tileY3: a card needs exactly one shown face, it has 2");
  }
}

// ---------------------------------------------------------------- rotation lock

class RotationLockTest : public PuzzleTest {
 protected:
  using Doc = PuzzleTurns;
  // The closure keeps its own copy of the numbers, so it stays valid after this call returns and
  // can be run again for a replay.
  SetupOf<Doc> lock(int turns, std::vector<int> numbers) {
    return [this, turns, numbers](auto& r) {
      r.actionRotationLock(r.doc->left, r.doc->right, r.doc->dial, turns, numbers, nullptr,
                           [this] { ++opened; });
    };
  }
  static void turn(const SpritePtr& button, int times) {
    for (int i = 0; i < times; ++i) click(button);
  }
  int opened = 0;
};

// The dial starts on its highest number, here 10. A right click lowers the reading by one and a
// left click raises it, wrapping between 10 and 1, so three right clicks read 9, 8, 7.
TEST_F(RotationLockTest, EveryNumberButTheLastIsTakenByReversingTheLastByTurningOntoIt) {
  auto room = build<Doc>(lock(10, {7, 3}));
  auto& d = *room->doc;
  turn(d.right, 3);  // reads 7
  turn(d.left, 5);   // takes 7, then 8, 9, 10, 1, 2
  EXPECT_EQ(opened, 0);
  click(d.left);  // would bring 3 to the top
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(d.left->mouseEnabled());
  EXPECT_FALSE(d.right->mouseEnabled());
  runtime().advance(250);
  // One step on a dial of ten is 36 degrees, positive for right and negative for left. Three right
  // and five left clicks leave it at -72; had the sixth left click turned the dial too, it would
  // be at -108.
  EXPECT_DOUBLE_EQ(d.dial->rotation(), 3 * 36.0 - 5 * 36.0);  // the opening click does not turn
  replayed(room, lock(10, {7, 3}));
}

TEST_F(RotationLockTest, TurningBackOnAnotherNumberStartsAgain) {
  auto room = build<Doc>(lock(10, {7, 3}));
  turn(room->doc->right, 2);  // reads 8
  // From 8 the six clicks read 9, 10, 1, 2, 3, 4. The fifth lands on 3, the last number, but 7 was
  // not taken before it and so nothing opens.
  turn(room->doc->left, 6);   // not taken: turning onto 3 does not open
  EXPECT_EQ(opened, 0);
}

TEST_F(RotationLockTest, ALastNumberAcrossTheWrapIsReadFromEitherSide) {
  // A lock with a single number needs no reversal, because its only number is also its last, and
  // that one is taken by turning onto it.
  auto fromTop = build<Doc>(lock(4, {1}), 1, false);
  click(fromTop->doc->left);  // 4 -> 1, across the wrap
  EXPECT_EQ(opened, 1);
  auto toTop = build<Doc>(lock(4, {2, 4}), 1, false);
  turn(toTop->doc->left, 2);  // 4, 1, 2
  click(toTop->doc->right);   // takes 2, then 1
  // Still 1 from the first lock: the click that takes 2 must not open the second one. Both rooms
  // add to the same counter, so it reaches 2 only when the second lock opens.
  EXPECT_EQ(opened, 1);
  click(toTop->doc->right);  // 4, across the wrap
  EXPECT_EQ(opened, 2);
}

// ---------------------------------------------------------------- rotation interaction

class RotationInteractionTest : public PuzzleTest {
 protected:
  using Doc = PuzzleTurns;
  // The puzzle uses the first slices of the collection, as many as parts says, and there are six
  // to take from. A null predicate stands for a puzzle without a condition.
  SetupOf<Doc> puzzle(int turns, size_t parts, int seed = 0, bool animate = true,
                      Predicate predicate = nullptr) {
    return [this, turns, parts, seed, animate, predicate](auto& r) {
      Sprites elements(r.doc->sliceCollection.begin(),
                       r.doc->sliceCollection.begin() + static_cast<long>(parts));
      r.actionRotationInteraction(
          elements, turns, predicate, [this] { ++solved; }, seed, animate);
    };
  }
  static std::vector<int> counts(const Doc& d, size_t parts) {
    std::vector<int> out;
    for (size_t i = 0; i < parts; ++i) out.push_back(dataOf(d.sliceCollection[i]));
    return out;
  }
  int solved = 0;
};

TEST_F(RotationInteractionTest, SeededStartsFollowTheRoomSeed) {
  // The length of counts also decides how many slices take part, so one table can hold puzzles of
  // different sizes.
  struct Case {
    int roomSeed, seed, turns;
    std::vector<int> counts;
  };
  const std::vector<Case> cases = {
      {10, 0, 4, {1, 2, 0, 3, 2, 2}},  // the matchsticks of room 10
      {11, 0, 4, {1, 1, 3, 2, 2, 3}},  // the top row of room 11's tiles
      {14, 0, 6, {2, 4, 2}},           // the planet rings of room 14
      {4, 6, 4, {1, 2, 0, 3, 2, 2}},   // only seed + room seed counts
  };
  for (const auto& c : cases) {
    auto room = build<Doc>(puzzle(c.turns, c.counts.size(), c.seed), c.roomSeed, false);
    EXPECT_EQ(counts(*room->doc, c.counts.size()), c.counts);
    // The starting angle is the count times one step: a count of 3 out of 4 gives 270 degrees, and
    // 4 out of 6 gives 240.
    for (size_t i = 0; i < c.counts.size(); ++i)
      EXPECT_DOUBLE_EQ(room->doc->sliceCollection[i]->rotation(), c.counts[i] * 360.0 / c.turns);
  }
}

TEST_F(RotationInteractionTest, ClicksTurnAStepFurtherUntilEveryPartIsUpright) {
  auto room = build<Doc>(puzzle(4, 6), 10);
  auto& d = *room->doc;
  // The starting counts are 1, 2, 0, 3, 2, 2, as in the first row of the seeded cases for room 10.
  click(d.slice3);  // 3 -> 4: upright, and never brought back into range
  EXPECT_EQ(dataOf(d.slice3), 4);
  runtime().advance(250);
  // The turn takes 500, so halfway through the part lies strictly between its old and new angle.
  // It runs on to 360 and does not go back to 0, which would turn it the long way round.
  EXPECT_GT(d.slice3->rotation(), 270);
  EXPECT_LT(d.slice3->rotation(), 360);
  runtime().advance(250);
  EXPECT_DOUBLE_EQ(d.slice3->rotation(), 360);
  // These clicks bring slices 0, 1 and 4 to a count of 4. slice2 starts upright and needs none, so
  // slice5 alone holds up the solution, and its second click goes from 3 to 4.
  for (auto [part, clicks] :
       std::vector<std::pair<SpritePtr, int>>{{d.slice0, 3}, {d.slice1, 2}, {d.slice4, 2}}) {
    for (int i = 0; i < clicks; ++i) click(part);
  }
  click(d.slice5);
  EXPECT_EQ(solved, 0);
  click(d.slice5);
  // No time passes between the click and this check, so the puzzle is solved by the counts and
  // does not wait for the last turn to finish.
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.slice2->mouseEnabled());
  replayed(room, puzzle(4, 6), 10);
}

TEST_F(RotationInteractionTest, NotAnimatedTurnsAtOnceAndAnUprightStartWaitsForAClick) {
  // With one turn per circle each step is a full 360 degrees, so both parts are upright from the
  // start. The puzzle still reports nothing until a click makes it look.
  auto room = build<Doc>(puzzle(1, 2, 0, false), 10);
  EXPECT_EQ(solved, 0);
  click(room->doc->slice1);
  // The angle is read without advancing the clock, which only works because animation is switched
  // off.
  EXPECT_DOUBLE_EQ(room->doc->slice1->rotation(), 360);
  EXPECT_EQ(solved, 1);
}

TEST_F(RotationInteractionTest, TheAutoSolverTurnsEveryPartUprightOrStopsWhenRefused) {
  runtime().setDebugger(true);
  auto room = build<Doc>(puzzle(4, 6), 10);
  rightClick(room->doc->slice2);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(inputs(*room).size(), 20u);  // 3 + 2 + 0 + 1 + 2 + 2 clicks

  auto refused = build<Doc>(puzzle(4, 6, 0, true, [] { return false; }), 10, false);
  rightClick(refused->doc->slice0);
  // Two bytes are one click: the solver tries slice0, finds that its count did not move, and gives
  // up instead of clicking on forever.
  EXPECT_EQ(inputs(*refused).size(), 2u);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): Auto-solver stopped: PuzzleTurns.slice0 does not turn."));
}

// ---------------------------------------------------------------- rotation sequence

class RotationSequenceTest : public PuzzleTest {
 protected:
  using Doc = PuzzleTurns;
  SetupOf<Doc> puzzle() {
    return [this](auto& r) {
      // The sequence holds indices into the button collection, so 3, 1, 0, 2 means button4,
      // button2, button1, button3.
      r.actionRotationSequence(r.doc->buttonCollection, r.doc->circle, {3, 1, 0, 2}, nullptr,
                               [this] { ++solved; });
    };
  }
  int solved = 0;
};

TEST_F(RotationSequenceTest, TheLastPressesSolveItAndEachPressPointsTheCircle) {
  auto room = build<Doc>(puzzle());
  auto& d = *room->doc;
  // This press does not fit the start of the sequence and is there on purpose. The four presses
  // after it are the right ones, so only the most recent presses count and a wrong start needs no
  // reset.
  click(d.button1);
  click(d.button4);
  runtime().advance(500);
  // button4 has index 3, and with four buttons a quarter turn apart that gives 3 * 90 = 270
  // degrees.
  EXPECT_DOUBLE_EQ(d.circle->rotation(), 270);
  for (const auto& b : {d.button2, d.button1}) click(b);
  EXPECT_EQ(solved, 0);
  click(d.button3);
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.button4->mouseEnabled());
  click(d.button3);  // refused
  EXPECT_EQ(solved, 1);
  replayed(room, puzzle());
}

TEST_F(RotationSequenceTest, TheAutoSolverPressesTheSequence) {
  runtime().setDebugger(true);
  auto room = build<Doc>(puzzle());
  rightClick(room->doc->button1);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(inputs(*room), (std::vector<uint8_t>{3, 12, 3, 10, 3, 9, 3, 11}));
}

// ---------------------------------------------------------------- swap

class SwapTest : public PuzzleTest {
 protected:
  using Doc = PuzzleSwap;
  SetupOf<Doc> puzzle(size_t tiles, int seed = 0) {
    return [this, tiles, seed](auto& r) {
      Sprites elements(r.doc->tileCollection.begin(),
                       r.doc->tileCollection.begin() + static_cast<long>(tiles));
      r.actionSwapInteraction(
          elements, r.doc->marker, nullptr, [this] { ++solved; }, seed);
    };
  }
  // Which tile stands in each slot.
  static std::vector<int> holders(const Doc& d, size_t tiles) {
    // This turns the stored relation round: a tile knows its slot, and the result tells for each
    // slot its tile. With {2, 0, 1}, slot 0 holds tile 2. A slot left at -1 would mean that no
    // tile claims it.
    std::vector<int> out(tiles, -1);
    for (size_t i = 0; i < tiles; ++i)
      out[static_cast<size_t>(slot(d.tileCollection[i], "current"))] = int(i);
    return out;
  }
  // Splits the arrangement into cycles and returns their sorted lengths. The input must be a
  // permutation of its own indices, since each entry is used as the next index. {1, 0, 2} gives
  // {1, 2}: tiles 0 and 1 have changed places and tile 2 is home.
  static std::vector<int> cycleLengths(const std::vector<int>& holder) {
    std::vector<int> lengths;
    std::vector<bool> seen(holder.size(), false);
    for (size_t s = 0; s < holder.size(); ++s) {
      int length = 0;
      // Follows slot to tile to slot until it meets one already seen. For {2, 0, 1} the walk is 0,
      // 2, 1 and ends back at 0 with length 3; later starts inside that cycle find themselves seen
      // and give length 0, which is not recorded.
      for (size_t at = s; !seen[at]; at = static_cast<size_t>(holder[at])) seen[at] = true, ++length;
      if (length) lengths.push_back(length);
    }
    std::sort(lengths.begin(), lengths.end());
    return lengths;
  }
  int solved = 0;
};

TEST_F(SwapTest, SeededStartsFollowTheRoomSeed) {
  struct Case {
    int roomSeed, seed;
    size_t tiles;
    std::vector<int> holders;
    std::vector<int> cycles;
  };
  const std::vector<Case> cases = {
      {5, 100, 3, {1, 0, 2}, {1, 2}},                                               // room 5's green shields
      {5, 200, 3, {2, 0, 1}, {3}},                                                  // red
      {5, 300, 3, {2, 0, 1}, {3}},                                                  // blue
      {7, 0, 16, {4, 15, 13, 14, 7, 10, 12, 5, 6, 3, 11, 9, 8, 0, 1, 2}, {3, 13}},  // room 7's detonator
      {9, 2308, 5, {3, 2, 0, 4, 1}, {5}},                                           // room 9's pipes
  };
  for (const auto& c : cases) {
    auto room = build<Doc>(puzzle(c.tiles, c.seed), c.roomSeed, false);
    const auto holder = holders(*room->doc, c.tiles);
    EXPECT_EQ(holder, c.holders);
    EXPECT_EQ(cycleLengths(holder), c.cycles);
    for (size_t j = 0; j < c.tiles; ++j) {  // each tile stands on its slot's place
      const auto& tile = room->doc->tileCollection[static_cast<size_t>(holder[j])];
      // Slot j lies in column j % 4 and row j / 4, so in the case with five tiles the last slot is
      // at (100, 160).
      EXPECT_DOUBLE_EQ(tile->x(), 100 + 60.0 * static_cast<double>(j % 4));
      EXPECT_DOUBLE_EQ(tile->y(), 100 + 60.0 * static_cast<double>(j / 4));
    }
  }
}

TEST_F(SwapTest, SelectDeselectAndSwapHome) {
  auto room = build<Doc>(puzzle(3, 100), 5);
  listen(*room);
  auto& d = *room->doc;
  // Room 5 with seed 100 starts as {1, 0, 2}: tile2 is home and only tile0 and tile1 have to
  // change places. Clicking tile2 twice tests the selection without moving anything.
  click(d.tile2);
  EXPECT_TRUE(d.marker->enabled());
  EXPECT_DOUBLE_EQ(d.marker->x(), d.tile2->x());
  EXPECT_DOUBLE_EQ(d.marker->y(), d.tile2->y());
  click(d.tile2);
  EXPECT_FALSE(d.marker->enabled());
  heard.clear();
  click(d.tile0);
  click(d.tile1);
  EXPECT_EQ(count("PuzzleSwap.swap.tile0.tile1"), 1);
  // The marker goes away after the swap has been announced, so its event must be the last one
  // heard.
  EXPECT_EQ(heard.back(), "PuzzleSwap.marker.hide");
  EXPECT_EQ(solved, 1);
  // The position is checked without advancing the clock: tiles in this puzzle jump to their new
  // place, unlike the sliding ones.
  EXPECT_DOUBLE_EQ(d.tile0->x(), 100);
  EXPECT_FALSE(d.tile1->mouseEnabled());
  replayed(room, puzzle(3, 100), 5);
}

TEST_F(SwapTest, AStartWithEveryPartHomeNeedsTwoSwaps) {
  auto room = build<Doc>(puzzle(2), 0);  // the generator's first draw, 0.48, keeps both home
  EXPECT_EQ(holders(*room->doc, 2), (std::vector<int>{0, 1}));
  click(room->doc->tile0);
  click(room->doc->tile1);
  // The first swap takes both tiles away from home and the second brings them back. Only a swap
  // makes the puzzle check itself, so the finished start does not count as solved.
  EXPECT_EQ(solved, 0);
  click(room->doc->tile1);
  click(room->doc->tile0);
  EXPECT_EQ(solved, 1);
}

TEST_F(SwapTest, PuzzlesSharingAMarkerKeepTheirOwnSelections) {
  auto room = build<Doc>(
      [](auto& r) {
        // Both puzzles use seed 100 and so start alike, with their first two tiles exchanged. They
        // share only the marker.
        auto& t = r.doc->tileCollection;
        r.actionSwapInteraction({t[0], t[1], t[2]}, r.doc->marker, nullptr, nullptr, 100);
        r.actionSwapInteraction({t[3], t[4], t[5]}, r.doc->marker, nullptr, nullptr, 100);
      },
      5);
  listen(*room);
  auto& d = *room->doc;
  click(d.tile0);
  click(d.tile3);
  EXPECT_DOUBLE_EQ(d.marker->x(), d.tile3->x());
  click(d.tile1);  // the first puzzle's pair swaps, the second keeps tile3 selected
  EXPECT_EQ(count("PuzzleSwap.swap.tile0.tile1"), 1);
  // The first puzzle hides the marker although the second still has tile3 selected. The click on
  // tile4 then swaps with tile3, so the selection is kept by the puzzle and not read from the
  // marker.
  EXPECT_FALSE(d.marker->enabled());
  click(d.tile4);
  EXPECT_EQ(count("PuzzleSwap.swap.tile3.tile4"), 1);
}

TEST_F(SwapTest, HitAreasMoveWithTheirParts) {
  auto room = build<Doc>(
      [](auto& r) { r.actionSwapInteraction(r.doc->pieceCollection, r.doc->marker, nullptr, nullptr, 200); },
      5);
  auto& pieces = room->doc->pieceCollection;
  // The start is {2, 0, 1}, so piece1 stands in slot 1 at x = 600 and its area must be there too.
  // The area's y stays at 110 because the three slots share one row.
  for (const auto& piece : pieces) {
    const int s = static_cast<int>(slot(piece, "current"));
    EXPECT_DOUBLE_EQ(piece->x(), 500 + 100.0 * s);
    EXPECT_DOUBLE_EQ(piece->hitArea()->x(), 500 + 100.0 * s);
    EXPECT_DOUBLE_EQ(piece->hitArea()->y(), 110);
  }
  // The list mixes a piece that has a hit area with a tile declared without one, and the call must
  // throw.
  EXPECT_THROW(room->actionSwapInteraction({pieces[0], room->doc->tile0}, room->doc->marker), AssertionError);
}

TEST_F(SwapTest, TheAutoSolverBringsPartsHomePassByPass) {
  runtime().setDebugger(true);
  auto room = build<Doc>(puzzle(16), 7);
  auto home = [&] {
    int n = 0;
    // Slots are whole numbers stored as doubles, so comparing them with == is exact.
    for (const auto& t : room->doc->tileCollection) n += slot(t, "current") == slot(t, "correct") ? 1 : 0;
    return n;
  };
  click(room->doc->tile5);  // a selection is dropped first
  // Every pass must bring at least one more tile home, so sixteen passes are enough for sixteen
  // tiles. The limit also ends the loop if a pass makes no progress.
  for (int pass = 0; pass < 16 && solved == 0; ++pass) {
    const int before = home();
    rightClick(room->doc->tile0);
    EXPECT_GT(home(), before);
  }
  EXPECT_EQ(solved, 1);
  replayed(room, puzzle(16), 7);
}

TEST_F(SwapTest, ShuffleAppliesTheSamePermutationToWhereThePartsStandNow) {
  // The flag is shared with the predicate, so the test can allow the shuffle later without
  // creating a new action.
  auto flag = std::make_shared<bool>(false);
  auto room = build<Doc>(nullptr, 5);
  auto& t = room->doc->tileCollection;
  const Sprites three{t[0], t[1], t[2]};
  Action shuffle = room->actionShuffle(
      three, [flag] { return *flag; }, 200);
  shuffle();
  EXPECT_DOUBLE_EQ(t[0]->x(), 100);  // refused
  *flag = true;
  shuffle();  // as the red shields: slots hold 2, 0, 1
  // With slots holding 2, 0, 1, tile0 moves to the second place, tile1 to the third and tile2 to
  // the first.
  EXPECT_EQ((std::vector<double>{t[0]->x(), t[1]->x(), t[2]->x()}), (std::vector<double>{160, 220, 100}));
  // A shuffle has no solution, so its parts carry no home slot.
  EXPECT_FALSE(std::any_cast<SlotData>(t[0]->data).contains("correct"));
  shuffle();
  // The same move is applied to the current places: tile0 goes from the second to the third, tile1
  // from the third to the first and tile2 from the first to the second. Working from the original
  // places would have given 160, 220, 100 again.
  EXPECT_EQ((std::vector<double>{t[0]->x(), t[1]->x(), t[2]->x()}), (std::vector<double>{220, 100, 160}));
}

// ---------------------------------------------------------------- sliding tiles

class SlideTest : public PuzzleTest {
 protected:
  using Doc = PuzzleSlide;
  // Kinds 1 2 0 / 4 5 6: the empty cell is top right.
  SetupOf<Doc> puzzle(std::vector<int> solution) {
    return [this, solution](auto& r) {
      // The 3 is the number of cells in a row, from which adjacency follows. Both lists name kinds
      // by place, and kind 0 is the empty cell, here cell2.
      r.actionSwapInteractionAdjecent(r.doc->cellCollection, 3, {1, 2, 0, 4, 5, 6}, solution, r.doc->marker,
                                      nullptr, [this] { ++solved; });
    };
  }
  int solved = 0;
};

TEST_F(SlideTest, ASelectedTileSlidesIntoTheAdjacentEmptyCell) {
  // The solution differs from the start only in the right column, where kind 6 must go up and the
  // empty cell down, so a single slide solves it.
  auto room = build<Doc>(puzzle({1, 2, 6, 4, 5, 0}));
  listen(*room);
  auto& d = *room->doc;
  click(d.cell2);  // the empty cell, nothing selected
  EXPECT_FALSE(d.marker->enabled());
  click(d.cell3);
  EXPECT_TRUE(d.marker->enabled());
  EXPECT_DOUBLE_EQ(d.marker->x(), 100);
  click(d.cell3);
  EXPECT_FALSE(d.marker->enabled());
  click(d.cell4);
  // cell4 is in the second row and second column, the empty cell in the first row and third
  // column. They touch only diagonally, so the click changes nothing.
  click(d.cell2);  // not adjacent to cell4
  EXPECT_EQ(count("PuzzleSlide.swap.cell4.cell2"), 0);
  click(d.cell5);  // another tile: the selection moves
  click(d.cell2);
  EXPECT_EQ(count("PuzzleSlide.swap.cell5.cell2"), 1);
  runtime().advance(250);
  // A slide takes 500, so after 250 the tile is still between the two rows.
  EXPECT_GT(d.cell5->y(), 100);
  EXPECT_LT(d.cell5->y(), 160);
  runtime().advance(250);
  EXPECT_DOUBLE_EQ(d.cell5->y(), 100);
  EXPECT_DOUBLE_EQ(d.cell2->y(), 160);
  // The marker follows the selected tile to its new place, even though solving the puzzle hides
  // it.
  EXPECT_DOUBLE_EQ(d.marker->y(), 100);
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.marker->enabled());
  EXPECT_FALSE(d.cell0->mouseEnabled());
  replayed(room, puzzle({1, 2, 6, 4, 5, 0}));
}

TEST_F(SlideTest, TheTileStaysSelectedAndKindThreeAcceptsAnything) {
  // The start already fits this solution: the places marked 3 take any kind, the empty cell is at
  // the third place and kind 6 at the last. As no slide has been made, it is not reported yet.
  auto room = build<Doc>(puzzle({3, 3, 0, 3, 3, 6}));
  auto& d = *room->doc;
  click(d.cell1);
  click(d.cell2);  // 1 2 0 -> 1 0 2
  EXPECT_EQ(solved, 0);
  // cell1 stays selected after its slide, so one click on the empty cell, now in the middle of the
  // top row, is enough to bring it back.
  click(d.cell2);  // the empty cell again: the tile slides back
  // Solved is already counted here, before the clock moves on, so the check does not wait for the
  // slide to end.
  EXPECT_EQ(solved, 1);
  runtime().advance(500);
  EXPECT_DOUBLE_EQ(d.cell1->x(), 160);
  replayed(room, puzzle({3, 3, 0, 3, 3, 6}));
}

}  // namespace
