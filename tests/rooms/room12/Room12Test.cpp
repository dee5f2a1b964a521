// Room 12 beyond its walk: the window's drag puzzle (the snap distance, the edges, what
// it records and how a restore sets the pieces again), the keyboard under the sheet,
// the candles without the match, the flames, the documents' tables and the sounds.
#include <gtest/gtest.h>

#include <functional>

#include "escapes/Game.h"
#include "escapes/Inventory.h"
#include "escapes/events/DiamondFoundEvent.h"
#include "escapes/events/GameplayEvent.h"
#include "rooms/RoomWalkTest.h"
#include "rooms/room12/Room12.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sounds/SoundsCommon.h"
#include "util/Transition.h"

using namespace qg;

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture around the walker's live room. `walk` must come first in a test, because it fills
// `window` and `main` and gives `listen` a room to attach to. `sent` and `changes` start empty and
// hold only what happens after `listen`, so the setup steps never show up in the expected lists.
class Room12Test : public RoomWalkTest {
 protected:
  // Plays a script; the walker checks at its end that the record replays to itself.
  void walk(const std::string& script) {
    // The result is kept rather than asserted at once, so the scene pointers are already set when
    // it is checked. A failed ASSERT here leaves only this helper; the calling test runs on.
    auto result = RoomWalkTest::walk(script, false);
    ASSERT_TRUE(walker->room());
    window = scene<Room12Window>(8);
    main = scene<Room12Main>(1);
    ASSERT_TRUE(result.ok) << result.reason;
  }
  // The walk up to its first line that starts with `line`, that line included.
  static std::string walkUpTo(const std::string& line) {
    // Searching for the newline plus the text matches only at the start of a line, so a mention
    // further along a line is passed over. The cut falls after that line's own newline, which lets
    // a test append more script directly.
    const std::string text = fullWalk(12);
    const size_t at = text.find("\n" + line);
    EXPECT_NE(at, std::string::npos) << line;
    return text.substr(0, text.find('\n', at + 1) + 1);
  }
  // More of the same walk, checked the same way.
  void more(const std::string& script) { RoomWalkTest::walk(script); }
  // Listens to the live room: its messages and its "roomChanged".
  void listen() {
    walker->room()->messages().addEventListener(GameplayEvent::GAMEPLAY_CHANGE, [this](rt::Event& e) {
      sent.push_back(static_cast<GameplayEvent&>(e).message);
    });
    walker->room()->addEventListener(Room::ROOM_CHANGED, [this](rt::Event&) { ++changes; });
  }
  // The stage point of a point of the window view.
  rt::Point onStage(double x, double y) { return window->localToGlobal({x, y}); }
  // The bounds are taken in stage coordinates because `mouseDown` and `rightClick` expect stage
  // points, not points of the window view.
  rt::Point centreOf(const SpritePtr& piece) {
    rt::Rectangle r = piece->getBounds(&rt::Runtime::get().stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  static rt::Stage& stage() { return rt::Runtime::get().stage(); }
  // A fresh room 12 given a record, as a restore does.
  static std::shared_ptr<Room12> restored(const Bytes& record) {
    // This room is separate from the walker's, so the test that asks for it also has to dispose of
    // it.
    auto room = std::make_shared<Room12>(nullptr, 12);
    room->loadFromReplay(record);
    return room;
  }

  std::shared_ptr<Room12Window> window;
  std::shared_ptr<Room12Main> main;
  std::vector<std::string> sent;  // the room's messages, heard live
  int changes = 0;
};

// The step after which the pieces lie loose and can be dragged. A walk cut here has none of them
// set yet, which is the starting state for most of the drag tests.
const std::string PIECES_LAID_IN = "click Room12Window.placePieces";

}  // namespace

TEST_F(Room12Test, ATapOrADropOnAnotherPlaceSendsThePieceBackAndRecordsNothing) {
  walk(walkUpTo(PIECES_LAID_IN));
  listen();
  const Bytes before = walker->room()->replay();
  const rt::Point tap = centreOf(window->piece3);
  // Press and release at one point with no move between them. This gives the first of the two
  // "returned" messages expected below; the drag onto place 5 gives the second.
  stage().mouseDown(tap.x, tap.y);
  stage().mouseUp(tap.x, tap.y);
  more("drag Room12Window.piece3 onto Room12Window.piecePlaced5\n");
  EXPECT_EQ(sent, (std::vector<std::string>{"WindowPuzzle.returned.piece3", "WindowPuzzle.returned.piece3"}));
  // The piece's resting position in the window view, where both the tap and the wrong drop must
  // leave it.
  EXPECT_DOUBLE_EQ(window->piece3->x(), 751);
  EXPECT_DOUBLE_EQ(window->piece3->y(), 327);
  EXPECT_FALSE(window->piecePlaced3->enabled());
  EXPECT_EQ(walker->room()->replay(), before);
  EXPECT_EQ(changes, 0);
}

// The limit is strict. Dropped at 380, the piece's left edge is at 380 - 45 = 335, exactly 15 from
// 320, and it goes back; at 379.9 it is at 334.9 and is set.
TEST_F(Room12Test, APieceLetGoLessThanFifteenUnitsFromItsPlaceIsSetThereAndRecorded) {
  walk(walkUpTo(PIECES_LAID_IN));
  listen();
  const Bytes before = walker->room()->replay();
  // Grabbed at its centre, piece 3 (90 x 80) lies 45, 40 up and left of the pointer;
  // its place is at 320, 245.
  more("drag Room12Window.piece3 380 285\n");  // 15 units off: back
  EXPECT_FALSE(window->piecePlaced3->enabled());
  EXPECT_EQ(walker->room()->replay(), before);
  more("drag Room12Window.piece3 379.9 285\n");  // 14.9 units off: set
  // The first message belongs to the 15-unit drop. The other three come from the second drop and
  // fix its order: the loose piece hides, its place shows, and only then is the placing announced.
  EXPECT_EQ(sent, (std::vector<std::string>{"WindowPuzzle.returned.piece3", "Room12Window.piece3.hide",
                                            "Room12Window.piecePlaced3.show", "WindowPuzzle.placed.piece3"}));
  EXPECT_TRUE(window->piecePlaced3->enabled());
  EXPECT_FALSE(window->piecePlaced3->mouseEnabled()) << "a set piece's place takes no clicks";
  EXPECT_FALSE(window->piece3->enabled());
  // A setting adds four bytes to the record and leaves the earlier ones untouched. Piece indices
  // run backwards, from 8 for piece 1 to 1 for piece 8, so piece 3 is written as 6.
  Bytes expected = before;
  expected.insert(expected.end(), {255, 2, 10, 6});  // the window's code, piece 3's index
  EXPECT_EQ(walker->room()->replay(), expected);
  EXPECT_EQ(changes, 1);
}

TEST_F(Room12Test, DraggedPastTheEdgesAPieceStopsThereAndKeepsItsGrip) {
  walk(walkUpTo(PIECES_LAID_IN));
  listen();
  const rt::Point grab = centreOf(window->piece1);  // 45, 40 into the piece
  stage().mouseDown(grab.x, grab.y);
  const rt::Point farTopLeft = onStage(-300, -300);
  stage().mouseMove(farTopLeft.x, farTopLeft.y);
  EXPECT_DOUBLE_EQ(window->piece1->x(), 0);
  EXPECT_DOUBLE_EQ(window->piece1->y(), 0);
  const rt::Point farBottomRight = onStage(2000, 2000);
  stage().mouseMove(farBottomRight.x, farBottomRight.y);
  // The furthest corner a piece may reach: with its size of 90 x 80, its right and bottom edges
  // then stand at 950 and 620.
  EXPECT_DOUBLE_EQ(window->piece1->x(), 860);
  EXPECT_DOUBLE_EQ(window->piece1->y(), 540);
  const rt::Point back = onStage(400, 300);
  stage().mouseMove(back.x, back.y);
  // Being stopped at the edges must not change where the piece is held. With the pointer at 400,
  // 300 and the grip still 45, 40 into the piece, its corner is at 355, 260.
  EXPECT_DOUBLE_EQ(window->piece1->x(), 355);
  EXPECT_DOUBLE_EQ(window->piece1->y(), 260);
  stage().mouseUp(back.x, back.y);
  EXPECT_DOUBLE_EQ(window->piece1->x(), 640) << "dropped away from its place, it goes back";
  EXPECT_DOUBLE_EQ(window->piece1->y(), 516);
  // The drag is over: a later move carries nothing.
  stage().mouseMove(farTopLeft.x, farTopLeft.y);
  EXPECT_DOUBLE_EQ(window->piece1->x(), 640);
  EXPECT_EQ(changes, 0);
}

TEST_F(Room12Test, ARestoreAfterTheWindowSetsEveryPieceAgainAndKeepsEveryLaterStep) {
  walk(fullWalk(12));
  const Bytes record = walker->room()->replay();
  // Counting the 255 bytes counts the settings, since each one starts with that byte.
  ASSERT_EQ(std::count(record.begin(), record.end(), 255), 8) << "one input of its own per piece";
  auto room = std::make_shared<Room12>(nullptr, 12);
  bool finished = false;
  // The listener has to be attached before the record is loaded, because the room finishes while
  // the replay is running.
  room->addEventListener(Room::ROOM_FINISHED, [&](rt::Event&) { finished = true; });
  room->loadFromReplay(record);
  EXPECT_EQ(room->replay(), record);
  auto restoredWindow = sceneOf<Room12Window>(*room, 8);
  // Both collections are in piece order, so one index names a piece and its place.
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_TRUE(restoredWindow->piecePlacedCollection[i]->enabled()) << i;
    EXPECT_FALSE(restoredWindow->pieceCollection[i]->enabled()) << i;
  }
  EXPECT_TRUE(sceneOf<Room12Main>(*room, 1)->windowFixed->enabled());
  EXPECT_FALSE(restoredWindow->match->enabled()) << "taken again";
  EXPECT_TRUE(sceneOf<Room12CandlePuzzle>(*room, 4)->exit->enabled());
  EXPECT_TRUE(finished);
  room->dispose();
}

// A record made of clicks alone must still load. With no setting in it, the replay lays the pieces
// in but puts none in its place.
TEST_F(Room12Test, AClickOnlyRecordReplaysAsBeforeWithThePiecesLoose) {
  walk(walkUpTo(PIECES_LAID_IN));
  const Bytes record = walker->room()->replay();
  ASSERT_EQ(std::count(record.begin(), record.end(), 255), 0);
  auto room = restored(record);
  EXPECT_EQ(room->replay(), record);
  auto restoredWindow = sceneOf<Room12Window>(*room, 8);
  EXPECT_TRUE(restoredWindow->piece5->enabled());
  EXPECT_FALSE(restoredWindow->piecePlaced5->enabled());
  room->dispose();
}

TEST_F(Room12Test, ASettingThatNoLongerAppliesEndsTheReplayThere) {
  // Piece 1 set before the pieces were laid in; then the main view's window.
  rt::Log::startCapture();
  // The first click, 1 2, is kept. The setting fails because no pieces are there yet, and the
  // replay stops, so the later click 3 9 is dropped as well.
  auto early = restored({1, 2, 255, 2, 10, 8, 3, 9});
  EXPECT_EQ(early->replay(), (Bytes{1, 2}));
  // The same piece set twice, and a setting naming no piece (the window's match).
  walk(walkUpTo(PIECES_LAID_IN));
  Bytes twice = walker->room()->replay();
  twice.insert(twice.end(), {255, 2, 10, 8, 255, 2, 10, 8});
  auto again = restored(twice);
  // The first setting holds and only the repeat, the last four bytes, is cut off.
  EXPECT_EQ(again->replay(), Bytes(twice.begin(), twice.end() - 4));
  Bytes noPiece = walker->room()->replay();
  noPiece.insert(noPiece.end(), {255, 2, 10, 18});
  auto none = restored(noPiece);
  EXPECT_EQ(none->replay(), walker->room()->replay());
  const auto& log = rt::Log::captured();
  // One note for each of the three rooms, which also shows that the walk in between logged none.
  EXPECT_EQ(std::count(log.begin(), log.end(), "NOTE(Varnek): Replay click has failed"), 3);
  rt::Log::stopCapture();
  for (auto& room : {early, again, none}) room->dispose();
}

TEST_F(Room12Test, TheDevelopersRightClickSetsOnlyThePiecesLeftAndSolvesOnce) {
  // The debugger flag lives on the shared runtime, so it is switched off again straight after the
  // right click, before the checks and the rest of the walk.
  rt::Runtime::get().setDebugger(true);
  walk(walkUpTo(PIECES_LAID_IN) + "drag Room12Window.piece1 onto Room12Window.piecePlaced1\n");
  listen();
  const rt::Point at = centreOf(window->piece2);
  stage().rightClick(at.x, at.y);
  rt::Runtime::get().setDebugger(false);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "Room12Window.match.show"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "WindowPuzzle.placed.piece1"), 0);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "WindowPuzzle.placed.piece8"), 1);
  EXPECT_TRUE(main->windowFixed->enabled());
  // Piece 1 was set before `listen`, so only pieces 2 to 8 are counted: seven changes.
  EXPECT_EQ(changes, 7) << "each piece it sets is recorded";
  more("click Room12Window.match\n");  // and the record replays to itself
}

TEST_F(Room12Test, TheKeyboardTakesNoPressBeforeTheSheetIsPlaced) {
  walk("room 12\nclick Room12Main.piano\nclick Room12Piano.placeSheet\n");
  const Bytes& record = walker->room()->replay();
  // The click without the sheet is still recorded, as the piano's code 8 and index 30 of
  // `placeSheet`. That object stays where it is and goes on covering the keys.
  EXPECT_EQ(Bytes(record.end() - 2, record.end()), (Bytes{8, 30}));
  // The walker is run directly because this step is expected to fail; `walk` would fail the test.
  auto result = walker->run("click Room12Piano.button6\n");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("Room12Piano.placeSheet takes the click"), std::string::npos) << result.reason;
}

TEST_F(Room12Test, ACandleClickedWithoutTheLitMatchIsRecordedAndLightsNothing) {
  walk("room 12\nclick Room12Main.candles\n");
  listen();
  more("click Room12CandlePuzzle.lock1\n");
  const Bytes& record = walker->room()->replay();
  // The last two bytes are the candle view's code and 61, the index of `lock1`. The click enters
  // the record although the candle stays in its unlit state, `lock1_s1`.
  EXPECT_EQ(Bytes(record.end() - 2, record.end()), (Bytes{6, 61}));
  EXPECT_EQ(sent, (std::vector<std::string>{"Room12CandlePuzzle.lock1.used.emptyHanded"}));
  EXPECT_TRUE(scene<Room12CandlePuzzle>(4)->lock1_s1->enabled());
}

TEST_F(Room12Test, ADiamondFoundOnAnEarlierVisitIsHiddenWithoutTheFoundEvent) {
  walk("room 12\n");
  int found = 0;
  // Listening starts before the diamond is marked, so a count of zero shows that the marking
  // itself sends no found event.
  walker->room()->addEventListener(DiamondFoundEvent::FOUND, [&](rt::Event&) { ++found; });
  walker->room()->markDiamondAsFound(9);
  EXPECT_FALSE(scene<Room12Bookshelf>(3)->diamond1->enabled());
  EXPECT_TRUE(scene<Room12Angel>(2)->diamond2->enabled());
  EXPECT_EQ(Game::getCurAnswerState().at(1), -1) << "its step is still marked";
  EXPECT_EQ(found, 0);
}

TEST(Room12Main, TheFlamesShowOneFrameTwentyTimesASecondAndTheGlowsPulse) {
  // `Transition::enabled` is shared by all tests, so its old value is saved here and put back at
  // the end.
  const bool animations = Transition::enabled;
  Transition::enabled = false;
  Room12Main main;
  // Gives the index of the one visible frame, -1 when none is visible and 99 when several are.
  // Comparing with a frame number therefore also checks that exactly one is showing.
  auto shownFrame = [](const Sprites& frames) {
    int shown = -1;
    for (size_t k = 0; k < frames.size(); ++k)
      if (frames[k]->enabled()) shown = shown < 0 ? int(k) : 99;
    return shown;
  };
  // The frame is the time times 20, rounded down, wrapping after eight: 0.12 s gives 2, 1.0 s
  // gives 20 and so frame 4, and 0.43 s gives 8 and so frame 0.
  for (auto [time, frame] : {std::pair{0.0, 0}, {0.12, 2}, {1.0, 4}, {0.43, 0}}) {
    main.update(time, 0);
    EXPECT_EQ(shownFrame(main.fireGroup2_fireCollection), frame) << time;
    EXPECT_EQ(shownFrame(main.fireGroup_fireCollection), frame) << time;
  }
  main.update(0, 0);
  // At time 0 the first glow sits at the middle of its pulse. The second is shifted by 200
  // radians, which puts it near its lowest, about 0.03.
  EXPECT_NEAR(main.fire->alpha(), 0.25, 1e-9);
  EXPECT_NEAR(main.fire2->alpha(), 0.25 * std::sin(200.0) + 0.25, 1e-9);
  Transition::enabled = animations;
}

// Records name objects by index, so adding, removing or reordering objects in a document can make
// a stored record act on a different one. The counts and indices here are meant to catch that.
TEST(Room12Documents, CountsIndicesPicturesAndCollectionsThatRecordsRelyOn) {
  Room12Window window;
  Room12CandlePuzzle candles;
  Room12Piano piano;
  struct Count {
    std::shared_ptr<Document> document;
    size_t objects;
  };
  for (const auto& c :
       {Count{std::make_shared<Room12Items>(), 9}, Count{std::make_shared<Room12Main>(), 40},
        Count{std::make_shared<Room12Angel>(), 8}, Count{std::make_shared<Room12Bookshelf>(), 5},
        Count{std::make_shared<Room12CandlePuzzle>(), 68}, Count{std::make_shared<Room12Chest>(), 7},
        Count{std::make_shared<Room12Piano>(), 31}, Count{std::make_shared<Room12Water>(), 8},
        Count{std::make_shared<Room12Window>(), 22}})
    EXPECT_EQ(c.document->allObjects().size(), c.objects) << c.document->name();
  EXPECT_EQ(window.piece8->index, 1);
  EXPECT_EQ(window.piece1->index, 8);
  EXPECT_EQ(window.piecePlaced1->index, 16);
  EXPECT_EQ(window.match->index, 18);
  EXPECT_EQ(window.placePieces->index, 21);
  // A place shows the same picture as its loose piece. Candles share pictures too: `lock7_s1` uses
  // that of `lock16_s1`, while `lock5_s2` has its own.
  EXPECT_EQ(window.piecePlaced3->_itemName, "Room12Window_piece3");
  EXPECT_EQ(window.pieceCollection.front(), window.piece1);
  EXPECT_EQ(window.piecePlacedCollection.back(), window.piecePlaced8);
  EXPECT_EQ(candles.lock1->index, 61);
  EXPECT_EQ(candles.lock16->index, 1);
  EXPECT_EQ(candles.exit->index, 67);
  EXPECT_EQ(candles.lock7_s1->_itemName, "Room12CandlePuzzle_lock16_s1");
  EXPECT_EQ(candles.lock9_s2->_itemName, "Room12CandlePuzzle_lock11_s2");
  EXPECT_EQ(candles.lock5_s2->_itemName, "Room12CandlePuzzle_lock5_s2");
  // The solution marks one state of a candle as correct: candle 9 must stay unlit (s1) and candle
  // 10 must burn (s2).
  EXPECT_TRUE(candles.lock9_s1->isCorrect && candles.lock10_s2->isCorrect && !candles.lock10_s1->isCorrect);
  EXPECT_EQ(candles.lockCollection_sCollection.at(2), candles.lock3_sCollection);
  EXPECT_EQ(piano.button1->index, 24);
  EXPECT_EQ(piano.button6->index, 9);
  EXPECT_EQ(piano.placeSheet->index, 30);
  EXPECT_EQ(piano.key->index, 27);
}

namespace {

// The room's answer to a message; a choice of sounds by how many.
std::string soundFor(const std::string& message) {
  // Reduces the answer to one string for the table below: an empty string for silence, the id for
  // a single sound, and "one of 3" where three are offered.
  auto ids = firstSounds<SoundsRoom12>(message);
  return ids.size() > 1 ? "one of " + std::to_string(ids.size()) : ids.empty() ? "" : ids.front();
}

}  // namespace

TEST(SoundsRoom12, AnswersEachMessageWithTheFirstPatternThatFits) {
  struct Case {
    const char* message;
    std::string sound;  // "" plays nothing
  };
  // The cases pair messages that differ in one part. A piano key sounds the same whatever is in
  // hand, lighting and putting out a candle differ, and the exit sounds in the candle view but not
  // in the main view.
  for (const Case& c : {
           Case{"Room12Piano.button4.used.emptyHanded", "Room12_PianoKey4"},
           Case{"Room12Piano.button4.used.lightedMatch", "Room12_PianoKey4"},
           Case{"Room12Piano.button7.used.emptyHanded", "Room12_PianoKey7"},
           Case{"Room12CandlePuzzle.lock16_s2.show", "Room12_CandleMatch"},
           Case{"Room12CandlePuzzle.lock16_s1.show", "Room12_CandleExtinguish"},
           Case{"Room12CandlePuzzle.exit.show", "Room12_StoneBlockMove"},
           Case{"Room12Main.exit.show", ""},
           Case{"WindowPuzzle.placed.piece3", "one of 3"},
           Case{"WindowPuzzle.returned.piece3", "one of 3"},
           Case{"Room12Window.placePieces.hide", "Room12_PutGlassParts"},
           Case{"Room12Window.secretOpen.show", "Common_StoneDrawerOpen"},
           Case{"SceneStack.push.Room12Piano", "Common_StoneWalk"},
           Case{"SceneStack.pop.Room12Piano", "Common_StoneWalk"},
           Case{"CandleCombination.next", ""},
           Case{"Room12Bookshelf.diamond1.hide", "Common_DiamondPickup"},
           Case{"Room12Main.windowFixed.show", ""},
           Case{"Room12Angel.sheet.show", "Room12_SheetDrop"},
       })
    EXPECT_EQ(soundFor(c.message), c.sound) << c.message;
  SoundsRoom12 own;
  // Checks the size of the list and both its ends, so a sound added, lost or moved to either end
  // is noticed.
  EXPECT_EQ(own.registeredIds().size(), 23u);
  EXPECT_EQ(own.registeredIds().front(), "Room12_PianoKey4");
  EXPECT_EQ(own.registeredIds().back(), "Room12_SheetDrop");
}
