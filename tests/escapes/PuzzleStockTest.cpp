// The console, connection board, expand, spot-the-difference, item places and pile
// puzzles, and the developers' trigger.
#include <memory>
#include <string>
#include <vector>

#include "core/AssertionError.h"
#include "escapes/PuzzleFixture.h"

using namespace qg;

namespace {

// Three keys and two rows on the screen; the code is key 2, then key 3.
class PuzzleConsole : public Document {
 public:
  explicit PuzzleConsole(IPackagePtr p = nullptr) : Document("PuzzleConsole", std::move(p)) {}
  SpritePtr key1 = picture("key1").at(100, 300).interactive();
  SpritePtr key2 = picture("key2").at(160, 300).interactive();
  SpritePtr key3 = picture("key3").at(220, 300).interactive();
  // The rows start hidden because nothing has been entered; a press of key n shows picture n of
  // the next free row.
  SpritePtr row1_g1 = picture("row1_g1").at(100, 100).hidden();
  SpritePtr row1_g2 = picture("row1_g2").at(100, 100).hidden().correct();
  SpritePtr row1_g3 = picture("row1_g3").at(100, 100).hidden();
  SpritePtr row2_g1 = picture("row2_g1").at(150, 100).hidden();
  SpritePtr row2_g2 = picture("row2_g2").at(150, 100).hidden();
  SpritePtr row2_g3 = picture("row2_g3").at(150, 100).hidden().correct();
  SpritePtr ok = picture("ok").at(100, 400).interactive();
  SpritePtr cancel = picture("cancel").at(160, 400).interactive();
  SpritePtr backspace = picture("backspace").at(220, 400).interactive();
  SpritePtr fail = picture("fail").at(300, 100).hidden();
  // Starts at half opacity, so the tests can tell the light's end state of 1 from its starting
  // one.
  SpritePtr success = picture("success").at(350, 100).alpha(0.5).hidden();
  Sprites keyCollection = collection("keyCollection");
  SpriteLists rowCollection_gCollection = collections("rowCollection_gCollection");
};

// Two sources, two destinations; the solution joins 1 to 2 and 2 to 1.
class PuzzleBoard : public Document {
 public:
  explicit PuzzleBoard(IPackagePtr p = nullptr) : Document("PuzzleBoard", std::move(p)) {}
  SpritePtr src1 = picture("src1").at(100, 100).interactive();
  SpritePtr src2 = picture("src2").at(100, 200).interactive();
  // dst1 has no picture of its own. Its area starts at 410 while dst1 is at 400, which lets a test
  // see which of the two places the marker.
  HitArea dst1_area = area("dst1_area").at(410, 90).size(60, 60).interactive();
  SpritePtr dst1 = dummy("dst1").at(400, 100).interactive();
  SpritePtr dst2 = picture("dst2").at(400, 200).interactive();
  SpritePtr line1_to1 = picture("line1_to1").hidden();
  // Lines are named by source, then destination, and the collection is indexed the same way:
  // line1_to2 is [0][1].
  SpritePtr line1_to2 = picture("line1_to2").hidden().correct();
  SpritePtr line2_to1 = picture("line2_to1").hidden().correct();
  SpritePtr line2_to2 = picture("line2_to2").hidden();
  SpritePtr marker = picture("marker").hidden();
  Sprites srcCollection = collection("srcCollection");
  Sprites dstCollection = collection("dstCollection");
  SpriteLists lineCollection_toCollection = collections("lineCollection_toCollection");
};

// The expand, spot and item-place puzzles.
class PuzzleShelf : public Document {
 public:
  explicit PuzzleShelf(IPackagePtr p = nullptr) : Document("PuzzleShelf", std::move(p)) {}
  SpritePtr bud = picture("bud").at(100, 100).interactive();
  SpritePtr petal1 = picture("petal1").hidden();
  SpritePtr petal2 = picture("petal2").hidden();
  SpritePtr petal3 = picture("petal3").hidden();
  SpritePtr spot1 = picture("spot1").at(300, 100).interactive();
  SpritePtr spot2 = picture("spot2").at(350, 100).interactive();
  SpritePtr found1 = picture("found1").hidden();
  SpritePtr found2 = picture("found2").hidden();
  SpritePtr place1 = picture("place1").at(100, 300).interactive();
  SpritePtr place2 = picture("place2").at(200, 300).interactive();
  SpritePtr place1_i1 = picture("place1_i1").hidden();
  // The columns follow the item list given to the puzzle, key then candle. The marks therefore ask
  // for the candle at place1 and the key at place2.
  SpritePtr place1_i2 = picture("place1_i2").hidden().correct();
  SpritePtr place2_i1 = picture("place2_i1").hidden().correct();
  SpritePtr place2_i2 = picture("place2_i2").hidden();
  Sprites petalCollection = collection("petalCollection");
  Sprites spotCollection = collection("spotCollection");
  Sprites foundCollection = collection("foundCollection");
  Sprites placeCollection = collection("placeCollection");
  SpriteLists placeCollection_iCollection = collections("placeCollection_iCollection");
};

// Three parts around a pile and the same three on it.
class PuzzlePile : public Document {
 public:
  explicit PuzzlePile(IPackagePtr p = nullptr) : Document("PuzzlePile", std::move(p)) {}
  SpritePtr part1 = picture("part1").at(100, 100).interactive();
  SpritePtr part2 = picture("part2").at(200, 100).interactive();
  SpritePtr part3 = picture("part3").at(300, 100).interactive();
  SpritePtr heap = dummy("heap").at(400, 300);
  // The pictures share one container whose child order is the order of the pile, bottom first.
  SpritePtr heap1 = picture("heap1").in(heap).hidden();
  SpritePtr heap2 = picture("heap2").in(heap).hidden();
  SpritePtr heap3 = picture("heap3").in(heap).hidden();
  SpritePtr heapArea = area("heapArea").at(380, 280).size(100, 100).interactive();
  SpritePtr marker = picture("marker").hidden();
  SpritePtr stray = picture("stray").hidden();
  Sprites partCollection = collection("partCollection");
  Sprites heapCollection = collection("heapCollection");
};

// ---------------------------------------------------------------- console

class ConsoleTest : public PuzzleTest {
 protected:
  using Doc = PuzzleConsole;
  SetupOf<Doc> console(bool withOk) {
    return [this, withOk](auto& r) {
      auto& d = *r.doc;
      // Without a package the pictures are empty and a stage click would go through them, so each
      // key gets a box.
      for (const auto& key : {d.key1, d.key2, d.key3, d.ok, d.cancel, d.backspace}) drawBox(key);
      // A null ok button makes the console test the entry as soon as the last row is filled.
      r.actionConsoleInteraction(d.keyCollection, d.rowCollection_gCollection, withOk ? d.ok : nullptr,
                                 d.cancel, d.backspace, d.fail, d.success, nullptr, [this] { ++solved; });
    };
  }
  std::vector<int> screen(const Doc& d) {
    // The number of shown pictures in each row: {1, 0} means that one key has been entered.
    return {static_cast<int>(shownPlaces(d.rowCollection_gCollection[0]).size()),
            static_cast<int>(shownPlaces(d.rowCollection_gCollection[1]).size())};
  }
  int solved = 0;
};

TEST_F(ConsoleTest, WithoutOkTheLastRowTestsTheEntryAndARightOneBlinksTheSuccessLight) {
  auto room = build<Doc>(console(false));
  auto& d = *room->doc;
  click(d.key2);
  EXPECT_TRUE(d.row1_g2->enabled());
  // Row two is the last, so this press also tests the entry: key 2, key 3 is the code.
  click(d.key3);
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.key1->mouseEnabled());
  EXPECT_FALSE(d.cancel->mouseEnabled());
  // Backspace stays open to the mouse, unlike the keys and cancel, so the refusal has to come from
  // the puzzle itself.
  EXPECT_TRUE(d.backspace->mouseEnabled());
  click(d.backspace);  // refused, the entry stays
  EXPECT_EQ(screen(d), (std::vector<int>{1, 1}));
  runtime().advance(300);
  // The light reaches full opacity after 300 ms and is still there after 600, not back at its 0.5.
  EXPECT_NEAR(d.success->alpha(), 1, 1e-9);
  runtime().advance(300);
  EXPECT_TRUE(d.success->enabled());
  EXPECT_DOUBLE_EQ(d.success->alpha(), 1);
  auto fresh = replayed(room, console(false));
  // Opacity is not part of the states that replayed() compares.
  EXPECT_DOUBLE_EQ(fresh->doc->success->alpha(), 1);
}

TEST_F(ConsoleTest, AWrongEntryClearsAfterAWaitDuringWhichTheKeysTakeNoClicks) {
  auto room = build<Doc>(console(false));
  listen(*room);
  auto& d = *room->doc;
  click(d.key1);
  click(d.key1);
  EXPECT_TRUE(d.fail->enabled());
  EXPECT_EQ(screen(d), (std::vector<int>{1, 1}));
  const auto before = inputs(*room);
  heard.clear();
  // Through the stage's hit test, because click() would reach a button even when the mouse is shut
  // out. A press during the wait must leave neither a byte in the record nor a message.
  for (const auto& key : {d.key2, d.cancel, d.backspace}) EXPECT_NE(stageClick(key), key.get());
  EXPECT_EQ(inputs(*room), before);
  EXPECT_TRUE(heard.empty());

  // The wait is over by 600 ms: screen and light are cleared and the same keys work again.
  runtime().advance(600);
  EXPECT_EQ(screen(d), (std::vector<int>{0, 0}));
  EXPECT_FALSE(d.fail->enabled());
  EXPECT_EQ(stageClick(d.key2), d.key2.get());
  EXPECT_EQ(stageClick(d.key3), d.key3.get());
  EXPECT_EQ(solved, 1);
  runtime().advance(1000);
  replayed(room, console(false));
}

TEST_F(ConsoleTest, WithOkExtraPressesAreIgnoredAndOkTestsTheRowsFilledSoFar) {
  auto room = build<Doc>(console(true));
  auto& d = *room->doc;
  click(d.key2);
  // One filled row out of two is tested as a wrong entry and clears after the wait.
  click(d.ok);  // the second row of the code is empty
  EXPECT_EQ(solved, 0);
  runtime().advance(600);
  // Two rows take key 2 and key 3; the third press finds no free row and must not overwrite
  // anything. Even the right entry waits for ok.
  for (const auto& key : {d.key2, d.key3, d.key1}) click(key);
  EXPECT_EQ(screen(d), (std::vector<int>{1, 1}));
  EXPECT_EQ(solved, 0);
  click(d.ok);
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.ok->mouseEnabled());
  replayed(room, console(true));
}

TEST_F(ConsoleTest, CancelClearsAtOnceAndBackspaceDeletesTheLastRow) {
  auto room = build<Doc>(console(true));
  auto& d = *room->doc;
  click(d.backspace);  // at the first row: nothing
  click(d.key1);
  click(d.cancel);
  EXPECT_EQ(screen(d), (std::vector<int>{0, 0}));
  click(d.key2);
  click(d.key1);
  // Takes back key 1 from row two and keeps key 2, so key 3 can complete the code.
  click(d.backspace);
  EXPECT_EQ(screen(d), (std::vector<int>{1, 0}));
  click(d.key3);
  click(d.ok);
  EXPECT_EQ(solved, 1);
  replayed(room, console(true));
}

TEST_F(ConsoleTest, TheAutoSolverOnlySaysItIsMissing) {
  runtime().setDebugger(true);
  auto room = build<Doc>(console(true));
  rightClick(room->doc->key1);
  EXPECT_TRUE(rt::Log::contains("TODO(Varnek): debug solve console puzzle not implemented yet."));
  EXPECT_TRUE(inputs(*room).empty());
}

// ---------------------------------------------------------------- connection board

class ConnectionTest : public PuzzleTest {
 protected:
  using Doc = PuzzleBoard;
  SetupOf<Doc> board() {
    return [this](auto& r) {
      auto& d = *r.doc;
      r.actionConnectionInteraction(d.srcCollection, d.dstCollection, d.lineCollection_toCollection, d.marker,
                                    nullptr, [this] { ++solved; });
    };
  }
  std::vector<int> lines(const Doc& d) {
    // Read row by row: line1_to1, line1_to2, line2_to1, line2_to2. The solution reads 0 1 1 0.
    std::vector<int> out;
    for (const auto& row : d.lineCollection_toCollection)
      for (const auto& l : row) out.push_back(l->enabled() ? 1 : 0);
    return out;
  }
  int solved = 0;
};

TEST_F(ConnectionTest, LinesJoinOneSourceToOneDestination) {
  auto room = build<Doc>(board());
  auto& d = *room->doc;
  // The first click on a part selects it and sets the marker there; the second takes the selection
  // back.
  click(d.dst1);
  EXPECT_TRUE(d.marker->enabled());
  EXPECT_DOUBLE_EQ(d.marker->x(), 410);  // the origin of its hit area
  click(d.dst1);
  EXPECT_FALSE(d.marker->enabled());
  click(d.src1);
  click(d.dst1);
  EXPECT_EQ(lines(d), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_FALSE(d.marker->enabled());
  click(d.src2);
  click(d.dst1);  // the line into dst1 moves from src1 to src2
  // A destination holds one line at a time, so joining src2 removes src1's line.
  EXPECT_EQ(lines(d), (std::vector<int>{0, 0, 1, 0}));
  click(d.src1);
  // src2 was joined to dst1, and its line goes as well as the selection.
  click(d.src2);  // two sources: both cleared, nothing joined
  EXPECT_EQ(lines(d), (std::vector<int>{0, 0, 0, 0}));
  click(d.dst1);
  click(d.src2);  // destination first works too
  click(d.dst1);  // a connected part with nothing selected loses its line
  EXPECT_EQ(lines(d), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(d.marker->enabled());
  EXPECT_EQ(solved, 0);
  // The two joins are made in opposite directions, source first and then destination first, and
  // give 0 1 1 0. Solving closes the parts to the mouse.
  click(d.src1);
  click(d.dst2);
  click(d.dst1);
  click(d.src2);
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.dst1->mouseEnabled());
  replayed(room, board());
}

TEST_F(ConnectionTest, TheAutoSolverOnlySaysItIsMissing) {
  runtime().setDebugger(true);
  auto room = build<Doc>(board());
  rightClick(room->doc->dst2);
  EXPECT_TRUE(rt::Log::contains("NOTE(Varnek): debug solve connection puzzle not implemented yet."));
  EXPECT_EQ(lines(*room->doc), (std::vector<int>{0, 0, 0, 0}));
}

// ---------------------------------------------------------------- expand, spots, item places

class ShelfTest : public PuzzleTest {
 protected:
  using Doc = PuzzleShelf;
  SetupOf<Doc> shelf() {
    return [this](auto& r) {
      auto& d = *r.doc;
      // All three items are carried; the match belongs to no puzzle here, so a place has to ignore
      // it.
      for (const auto& item : {r.items->key, r.items->candle, r.items->match})
        r.inventory()->addItem(item, false);
      r.actionExpand(d.bud, d.petalCollection, nullptr, [this] { ++expanded; });
      r.actionSpotDifference(d.spotCollection, d.foundCollection, nullptr, [this] { ++spotted; });
      r.actionExchangePuzzle(d.placeCollection, d.placeCollection_iCollection,
                             {r.items->key, r.items->candle}, [this] { ++exchanged; });
    };
  }
  int expanded = 0, spotted = 0, exchanged = 0;
};

TEST_F(ShelfTest, ExpandShowsAPiecePerClickAndTheLastHidesTheTarget) {
  auto room = build<Doc>(shelf());
  auto& d = *room->doc;
  click(d.bud);
  click(d.bud);
  EXPECT_EQ(shownPlaces(d.petalCollection), (std::vector<int>{0, 1}));
  EXPECT_EQ(expanded, 0);
  // The third click shows the last petal, completes the puzzle and takes the bud away.
  click(d.bud);
  EXPECT_EQ(expanded, 1);
  EXPECT_FALSE(d.bud->enabled());
  replayed(room, shelf());
}

TEST_F(ShelfTest, ExpandsAutoSolverStepsDirectlyWithoutRecording) {
  runtime().setDebugger(true);
  auto room = build<Doc>(shelf());
  click(room->doc->bud);
  rightClick(room->doc->bud);
  EXPECT_EQ(shownPlaces(room->doc->petalCollection), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(expanded, 1);
  // The player's one click is 2 bytes; the solver's two steps add none. A replay of that record
  // would show one petal, not three.
  EXPECT_EQ(inputs(*room).size(), 2u);
}

TEST_F(ShelfTest, SpotsShowTheirMarkersAndTheLastOneCompletes) {
  runtime().setDebugger(true);
  auto room = build<Doc>(shelf());
  auto& d = *room->doc;
  click(d.spot2);
  EXPECT_TRUE(d.found2->enabled());
  EXPECT_FALSE(d.spot2->enabled());
  EXPECT_EQ(spotted, 0);
  // Here the solver makes real clicks: one from the player and one from the solver are 4 bytes,
  // and the replay can follow them.
  rightClick(d.spot1);  // clicks what is left
  EXPECT_EQ(spotted, 1);
  EXPECT_EQ(inputs(*room).size(), 4u);
  replayed(room, shelf());
  EXPECT_EQ(assertMessage([&] { room->actionSpotDifference(d.spotCollection, {d.found1}); }),
            "spots.length != markers.length");
}

TEST_F(ShelfTest, ItemPlacesTakeTheSelectedItemAndGiveBackWhatLiesThere) {
  auto room = build<Doc>(shelf());
  auto& d = *room->doc;
  auto& items = *room->items;
  click(d.place1);  // empty-handed: nothing
  click(items.match);
  click(d.place1);  // not one of the puzzle's items: nothing
  EXPECT_TRUE(shownPlaces(d.placeCollection_iCollection[0]).empty());
  click(items.key);  // the selection moves to the key
  click(d.place1);
  EXPECT_TRUE(d.place1_i1->enabled());
  EXPECT_FALSE(room->inventory()->hasItem(items.key));
  click(items.candle);
  // An occupied place is emptied first: the key returns, the candle stays selected, and it takes a
  // second click to lay the candle down.
  click(d.place1);  // holding the candle, the key comes back and nothing is placed
  EXPECT_TRUE(room->inventory()->hasItem(items.key));
  EXPECT_TRUE(shownPlaces(d.placeCollection_iCollection[0]).empty());
  EXPECT_EQ(room->inventory()->selectedItem(), items.candle);
  click(d.place1);
  click(items.key);
  // Now the candle is at place1 and the key at place2, both marked correct.
  click(d.place2);
  EXPECT_EQ(exchanged, 1);
  EXPECT_TRUE(d.place1->mouseEnabled());  // the places stay clickable, the condition refuses
  // After the solution a click on a place must not give the key back.
  click(d.place2);
  EXPECT_TRUE(d.place2_i1->enabled());
  replayed(room, shelf());
}

// ---------------------------------------------------------------- pile

class PileTest : public PuzzleTest {
 protected:
  using Doc = PuzzlePile;
  SetupOf<Doc> pile() {
    return [this](auto& r) {
      auto& d = *r.doc;
      // 40 by 30 at (200, 100) puts the centre of part2 at 200 + 20 = 220 and 100 + 15 = 115,
      // where the marker is expected below. Empty pictures would have no size to take a centre
      // from.
      for (const auto& part : d.partCollection) drawBox(part, 40, 30);
      r.actionPile(d.partCollection, d.heapCollection, d.heapArea, d.marker, nullptr, [this] { ++solved; });
    };
  }
  // Which part lies at each place of the pile, bottom first, for the shown pictures.
  static std::vector<std::string> stack(const Doc& d) {
    std::vector<std::string> out;
    // Child order is the pile's order, and hidden pictures are skipped. The cast is unchecked and
    // relies on the container holding document sprites.
    for (const auto& child : d.heap->children())
      if (std::static_pointer_cast<InteractiveSprite>(child)->enabled()) out.push_back(child->name());
    return out;
  }
  int solved = 0;
};

TEST_F(PileTest, PartsGoOnThePileOneByOneAndComeOffFromTheTop) {
  auto room = build<Doc>(pile());
  auto& d = *room->doc;
  click(d.heapArea);  // empty pile, nothing selected: nothing
  click(d.part2);
  EXPECT_TRUE(d.marker->enabled());
  EXPECT_DOUBLE_EQ(d.marker->x(), 220);  // the part's centre
  EXPECT_DOUBLE_EQ(d.marker->y(), 115);
  click(d.part2);
  EXPECT_FALSE(d.marker->enabled());
  // Parts 1, 2, 3 fill the pile from the bottom up. The solution is 3, 2, 1, so a full pile is not
  // enough.
  for (const auto& part : {d.part1, d.part2, d.part3}) {
    click(part);
    click(d.heapArea);
  }
  EXPECT_EQ(stack(d), (std::vector<std::string>{"heap1", "heap2", "heap3"}));
  EXPECT_FALSE(d.part1->enabled());
  EXPECT_EQ(solved, 0);  // full, in the wrong order
  // Takes part 3 and then part 2 off; each comes back beside the pile.
  click(d.heapArea);
  click(d.heapArea);
  EXPECT_EQ(stack(d), std::vector<std::string>{"heap1"});
  EXPECT_TRUE(d.part2->enabled());
  click(d.part2);
  click(d.heapArea);
  click(d.part3);
  click(d.heapArea);
  EXPECT_EQ(solved, 0);
  // Three parts are on the pile, so three clicks empty it again before the right order is laid.
  for (int i = 0; i < 3; ++i) click(d.heapArea);
  for (const auto& part : {d.part3, d.part2, d.part1}) {
    click(part);
    click(d.heapArea);
  }
  EXPECT_EQ(stack(d), (std::vector<std::string>{"heap3", "heap2", "heap1"}));
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.heapArea->mouseEnabled());
  // The comparison includes child indices, so the replayed pile has to be stacked in the same
  // order.
  replayed(room, pile());
}

TEST_F(PileTest, TheAutoSolverBuildsThePileDirectly) {
  runtime().setDebugger(true);
  auto room = build<Doc>(pile());
  auto& d = *room->doc;
  // Part 2 at the bottom is a wrong start, which the solver has to undo.
  click(d.part2);
  click(d.heapArea);
  rightClick(d.part1);
  EXPECT_EQ(stack(d), (std::vector<std::string>{"heap3", "heap2", "heap1"}));
  EXPECT_EQ(solved, 1);
  EXPECT_FALSE(d.marker->enabled());
  EXPECT_FALSE(d.part3->enabled());
  EXPECT_FALSE(d.part3->mouseEnabled());
  EXPECT_EQ(inputs(*room).size(), 4u);
}

TEST_F(PileTest, APileContainerMustHoldThePilePicturesOnly) {
  auto room = build<Doc>(nullptr);
  auto& d = *room->doc;
  // The child order stands for the pile, so a foreign child would upset it: three pictures and the
  // stray make four.
  d.heap->addChild(d.stray);
  EXPECT_EQ(assertMessage([&] { pile()(*room); }),
            "actionPile: the container of PuzzlePile.heap1 holds 4 children for 3 pile pictures");
  // The stray is still there, yet the message is about the marker: membership is checked before
  // the count.
  EXPECT_EQ(assertMessage([&] {
              room->actionPile(d.partCollection, {d.heap1, d.heap2, d.marker}, d.heapArea, d.marker);
            }),
            "actionPile: PuzzlePile.marker is not in the pile's container");
}

// ---------------------------------------------------------------- debug trigger

TEST_F(PuzzleTest, DebugTriggerRunsOnARightClickInTheDebuggerOnlyAndRecordsNothing) {
  int runs = 0;
  auto plain =
      build<PuzzlePile>([&runs](auto& r) { r.debugTrigger(r.doc->part1, [&runs] { ++runs; }); }, 1, false);
  // The first room is built and clicked with the debugger off, so its trigger must not run.
  rightClick(plain->doc->part1);
  EXPECT_EQ(runs, 0);

  runtime().setDebugger(true);
  auto room = build<PuzzlePile>([&runs](auto& r) { r.debugTrigger(r.doc->part1, [&runs] { ++runs; }); });
  listen(*room);
  drawBox(room->doc->part1);
  // The hit test needs a shape, hence the drawn box; a point 5 pixels in from its corner lies well
  // inside the 40 by 40.
  const rt::Rectangle box = room->doc->part1->getBounds(&stage());
  stage().rightClick(box.x + 5, box.y + 5);
  EXPECT_EQ(runs, 1);
  // A trigger is no player input: it leaves no byte in the record and no message, so a replay
  // knows nothing of it.
  EXPECT_TRUE(inputs(*room).empty());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
