// The shell around a running room: saves after every input, restores by replay,
// keeps unusable saves aside, and moves on when a room is left.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>

#include "ShellFixture.h"
#include "WalkSetup.h"
#include "billing/SDKManager.h"
#include "bridge/NativeBridge.h"
#include "core/Configuration.h"
#include "core/Publisher.h"
#include "escapes/Actor.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "language/Language.h"
#include "moreGames/GameIconManager.h"
#include "rooms/RoomTable.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/NativeDialog.h"
#include "runtime/Runtime.h"
#include "runtime/StopRequest.h"
#include "runtime/TextField.h"
#include "shell/AppShell.h"
#include "shell/RoomSession.h"
#include "shell/SafeFiles.h"
#include "shell/ShellNotice.h"
#include "util/Duration.h"

using namespace qg;
namespace fs = std::filesystem;

namespace {

// Drives a whole AppShell through simulated clicks, keys and time steps, then checks the room's
// replay, the files in the storage folder, the log and the notices. Many tests plant a save or
// player state first, call start(), act, and read the files back. The replay ties these together:
// it is the byte string of inputs that the save file holds and that a restore plays again. Files
// are written off the input, so a test has to flush or wait for the writes before it reads them.
// Settings, language and shared managers outlive a shell, so tests that change switches or replace
// services put them back.
class AppShellTest : public qg::test::ShellFixture {
 protected:
  // A shell on the stage with its room built (the package loads on a later turn).
  void start(AppShell::Options options = AppShell::Options{1}) {
    put(options);
    // Stops at the first turn that has a room and gives up after 20 turns, 320 ms of runtime time.
    for (int i = 0; i < 20 && !shell->room(); ++i) rt::Runtime::get().advance(16);
    ASSERT_TRUE(shell->room());
    rt::Runtime::get().fileWriter().flush();  // what the restore saved again
  }
  // Presses and releases at the middle of the node's stage bounds, so the click goes through the
  // normal hit test and anything lying above the node would take it.
  void clickAt(rt::DisplayObject& node) {
    auto& stage = rt::Runtime::get().stage();
    auto r = node.getBounds(&stage);
    stage.mouseDown(r.x + r.width / 2, r.y + r.height / 2);
    stage.mouseUp(r.x + r.width / 2, r.y + r.height / 2);
    // One second of runtime time, so that what the click set off can play out before the next
    // click or check.
    for (int i = 0; i < 20; ++i) rt::Runtime::get().advance(50);
    rt::Runtime::get().fileWriter().flush();  // the save is written off the press
  }
  // The tests that plant or read a save do so for room 1, the room start() opens by default.
  std::string save() const { return AppShell::savePath(1); }
};

TEST_F(AppShellTest, SavesEveryInputAndRestoresTheRoomWhereItWas) {
  start();
  // This tap is the first input of the replay; the click on the well is meant to come after the
  // line is gone.
  clickAt(*shell->room()->actor()->background());  // the Intro line
  auto well = shell->room()->scenes()[1]->object("well");
  clickAt(*well->hitArea());
  // The well opens as a second scene on top of the first, so the stack's count tells whether the
  // click took effect.
  ASSERT_EQ(shell->room()->sceneStack()->sceneRecordCount(), 2);
  auto saved = rt::Files::readBytes(save());
  ASSERT_TRUE(saved);
  // Byte for byte: the file holds the replay itself and nothing around it.
  EXPECT_EQ(*saved, shell->room()->replay());
  stop();

  start();
  EXPECT_EQ(shell->room()->replay(), *saved);
  EXPECT_EQ(shell->room()->sceneStack()->sceneRecordCount(), 2) << "back in the well";
  EXPECT_TRUE(rt::Log::contains("Restored room 1"));
}

TEST_F(AppShellTest, TheMoreGamesListSyncsOnceAtStartAndNothingWaitsForIt) {
  auto http = std::make_unique<rt::OfflineHttpService>();
  // The runtime takes ownership of the service on the next line; the raw pointer stays usable
  // while the runtime keeps it.
  auto* seen = http.get();
  rt::Runtime::get().setHttp(std::move(http));
  start();
  // Comparing the whole list also rules out a second request and a request to another address.
  EXPECT_EQ(seen->requestedUrls, std::vector<std::string>{Publisher::ICONS_LINK() + "MoreGames.xml"});
  EXPECT_TRUE(rt::Log::contains("HTTP is not available"));
  EXPECT_FALSE(GameIconManager::shared().isSyncing());
  // The manager is shared by the whole process, so it is reset to keep this sync out of the next
  // test.
  GameIconManager::resetShared();
}

// The certificate setting is in place for the very first request, the list's sync.
TEST_F(AppShellTest, TheTrustedCertificatesApplyBeforeTheFirstRequest) {
  // Notes the certificate setting as it stands at the moment of each request, then lets the
  // offline service handle the request as usual. Reading the setting after start() would not show
  // whether it came in time.
  class Recording : public rt::OfflineHttpService {
   public:
    rt::HttpRequestId get(const rt::HttpRequest& request, Callback onDone) override {
      trustedAtRequest.push_back(trustedCertificates());
      return OfflineHttpService::get(request, std::move(onDone));
    }
    std::vector<std::string> trustedAtRequest;
  };
  auto http = std::make_unique<Recording>();
  auto* seen = http.get();
  rt::Runtime::get().setHttp(std::move(http));
  // Set on the configuration only, after the service went in, so the value can reach the service
  // only through the shell's start.
  qg::Configuration::httpTrustedCertificates = "/etc/ssl/our-test-ca.pem";
  start();
  // front() needs at least one entry, so a start that sends no request has to end the test here.
  ASSERT_FALSE(seen->trustedAtRequest.empty());
  EXPECT_EQ(seen->trustedAtRequest.front(), "/etc/ssl/our-test-ca.pem");
  GameIconManager::resetShared();
}

TEST_F(AppShellTest, AnUnusableSaveIsKeptAsideAndTheRoomStartsFresh) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The first byte is the room's version and the second the format, here 1 and 2; inputs follow. A
  // 3 starts a click and is followed by an object index, so {1, 2, 3, 200} has a good header but
  // asks for an object that does not exist.
  for (const Case& c :
       {Case{"too short", {1}}, Case{"another room version", {9, 2}}, Case{"another format", {1, 3, 0}},
        Case{"an object the room lacks", {1, 2, 3, 200}}, Case{"a scene the room lacks", {1, 2, 40, 0}}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(rt::Files::writeBytes(save(), c.bytes));
    start();
    // Two bytes are the bare header: no input has been replayed.
    EXPECT_EQ(shell->room()->replay().size(), 2u) << "fresh";
    // The file was moved and not copied, and a room without inputs does not write a new one.
    EXPECT_FALSE(rt::Files::exists(save()));
    bool keptAside = false;
    // Matches the start of the name only, because the storage keeps the copies of earlier cases
    // and later ones can get a number after .bad.
    for (auto& entry : fs::directory_iterator(storage))
      if (entry.path().filename().string().rfind("room1.save.bad", 0) == 0) keptAside = true;
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(rt::Log::contains("It is kept aside and the room starts fresh."));
    EXPECT_EQ(shell->notices()->shownTexts(),
              std::vector<std::string>{"This room's save could not be used. The room starts afresh."});
    // Otherwise the next case would find this case's log line and pass without writing its own.
    rt::Log::clearCaptured();
    stop();
  }
}

TEST_F(AppShellTest, ASaveOverTheCapIsKeptAsideUnreadAndTheRoomStartsFresh) {
  // Room 1's header, then dialogue taps to one byte past what a save may hold.
  std::vector<uint8_t> big(rt::Files::MAX_SAVE_BYTES + 1, 1);
  // The fill value 1 already gives the right room version and a run of taps. With the format byte
  // set to 2 the content is well formed, so only its size can rule it out.
  big[1] = 2;
  ASSERT_TRUE(rt::Files::writeBytes(save(), big));
  start();
  EXPECT_EQ(shell->room()->replay().size(), 2u) << "fresh";
  EXPECT_FALSE(rt::Files::exists(save()));
  // The copy is one byte over the cap, so the read is given the copy's own size as its limit.
  EXPECT_EQ(rt::Files::readBytes(save() + ".bad", big.size()), big) << "kept whole";
  EXPECT_TRUE(rt::Log::contains("holds more than the 1048576 bytes a file of its kind may"));
  EXPECT_EQ(shell->notices()->shownTexts(),
            std::vector<std::string>{"This room's save could not be used. The room starts afresh."});
}

TEST_F(AppShellTest, AStopRequestEndsARestoreAtOnceAndTheSaveStaysWhole) {
  start();
  // Asked from a running room so that the test does not depend on a fixed index. An object index
  // takes one byte in a save, hence the cast.
  const uint8_t well = uint8_t(shell->room()->scenes()[1]->object("well")->index);
  stop();
  // Header 1, 2, then three inputs: a dialogue tap (1), a click on the well (3 and its index) and
  // a back press (0).
  const std::vector<uint8_t> saved{1, 2, 1, 3, well, 0};
  ASSERT_TRUE(rt::Files::writeBytes(save(), saved));
  // The signal comes as the first input is replayed.
  RoomSession* session = nullptr;
  RoomSession::Hooks hooks;
  // The listener is added once the room is ready and before its inputs are replayed, so the change
  // made by the first input already records the signal.
  hooks.ready = [&] {
    session->room()->addEventListener(Room::ROOM_CHANGED,
                                      [](rt::Event&) { rt::StopRequest::record(SIGTERM); });
  };
  RoomSession opened(1, hooks);
  session = &opened;
  opened.open(rt::Runtime::get().stage(), {});
  for (int i = 0; i < 20 && !opened.room(); ++i) rt::Runtime::get().advance(16);
  ASSERT_TRUE(opened.room());
  EXPECT_EQ(opened.room()->replay(), (std::vector<uint8_t>{1, 2, 1})) << "only the first input";
  settle();
  // The room holds only {1, 2, 1} by now. Saving that replay would lose the click and the back
  // press for good, so a stopped restore must not write.
  EXPECT_EQ(rt::Files::readBytes(save()), saved) << "never cut to what the room holds";
  EXPECT_TRUE(rt::Log::contains("The restore of room 1 stopped: the game is asked to end."));
  // The request is kept outside the session and would stop the restores of later tests too.
  rt::StopRequest::clear();
  opened.close();
}

TEST_F(AppShellTest, InputsThatNoLongerTakeEffectDropOutAndTheRestIsRestored) {
  // The Intro tap, then a click on the yard's background, which nothing is bound to.
  ASSERT_TRUE(rt::Files::writeBytes(save(), {1, 2, 1, 3, 0}));
  start();
  // The click names an object that exists, so the save counts as usable: only the input without
  // effect goes, and the file is rewritten to match the replay instead of being set aside.
  EXPECT_EQ(shell->room()->replay(), (std::vector<uint8_t>{1, 2, 1})) << "the tap is kept";
  EXPECT_EQ(rt::Files::readBytes(save()), (std::vector<uint8_t>{1, 2, 1}));
  EXPECT_FALSE(rt::Files::exists(save() + ".bad"));
  EXPECT_TRUE(rt::Log::contains("no longer take effect dropped out"));
}

TEST_F(AppShellTest, LeavingTheRoomOnceRecordsItAndMovesOnToTheNextRoom) {
  start();
  // Makes an input so that there is a save whose removal can be checked below.
  clickAt(*shell->room()->actor()->background());
  ASSERT_TRUE(rt::Files::exists(save()));
  // Holds on to the room, so that it can still be asked about its disposal after the shell has let
  // go of it.
  auto room = shell->room();
  room->finishRoom();
  room->finishRoom();  // announced twice: handled once
  rt::Runtime::get().advance(16);
  writesDone();
  EXPECT_TRUE(room->wasDisposed());
  EXPECT_FALSE(shell->gameFinished());
  EXPECT_EQ(shell->roomNumber(), 2);
  EXPECT_EQ(shell->playerState().finishedRooms, std::set<int>{1});
  EXPECT_FALSE(rt::Files::exists(save())) << "a finished room starts afresh next time";
  // Read from disk into a new object, because the shell's own state would look right even if
  // nothing had been written.
  PlayerState reread;
  reread.load(AppShell::playerStatePath());
  EXPECT_EQ(reread.finishedRooms, std::set<int>{1});
}

// With the animations on, the exit zooms onto the door before the next room shows.
TEST_F(AppShellTest, TheNextRoomWaitsForTheExitZoom) {
  // Both switches are static and shared with the other tests, so their old values are put back at
  // the end.
  const bool lowCost = Configuration::lowCostAnimation, expensive = Configuration::expensiveAnimation;
  start();
  // Switched on after start(), so only the exit of the room runs with animations.
  Configuration::lowCostAnimation = Configuration::expensiveAnimation = true;
  // outro() is in seconds, while the runtime advances in milliseconds.
  const double zoomMs = Duration::outro() * 1000;
  ASSERT_GT(zoomMs, 0);
  auto room = shell->room();
  room->finishRoom();
  const double frameMs = 16;
  double waited = 0;
  // Counts the frames until the shell holds another room. Ten times the zoom is the limit, so a
  // shell that never moves on fails the checks below instead of hanging the test.
  for (; shell->room() == room && waited < 10 * zoomMs; waited += frameMs)
    rt::Runtime::get().advance(frameMs);
  EXPECT_GE(waited, zoomMs) << "the zoom plays out";
  // Two frames of slack cover the rounding up to whole frames: a zoom of 1000 ms would end in
  // frame 63, at 1008 ms, and anything up to 1032 ms would pass.
  EXPECT_LE(waited, zoomMs + 2 * frameMs) << "and the next room follows";
  EXPECT_EQ(shell->roomNumber(), 2);
  EXPECT_TRUE(room->wasDisposed());
  Configuration::lowCostAnimation = lowCost;
  Configuration::expensiveAnimation = expensive;
}

// The finish is recorded as the exit is announced: going back to the rooms while the
// door zooms keeps it, and the zoom's end does not then open the next room.
TEST_F(AppShellTest, LeavingDuringTheExitZoomKeepsTheFinish) {
  const bool lowCost = Configuration::lowCostAnimation, expensive = Configuration::expensiveAnimation;
  start();
  Configuration::lowCostAnimation = Configuration::expensiveAnimation = true;
  const double zoomMs = Duration::outro() * 1000;
  clickAt(*shell->room()->actor()->background());
  ASSERT_TRUE(rt::Files::exists(save()));
  shell->room()->finishRoom();
  // Half the zoom leaves it still running when Escape comes.
  rt::Runtime::get().advance(zoomMs / 2);
  rt::Runtime::get().stage().keyDown(rt::Key::ESCAPE);
  rt::Runtime::get().advance(16);
  writesDone();
  ASSERT_EQ(shell->screen(), AppShell::Screen::LEVEL_SELECT);
  PlayerState reread;
  reread.load(AppShell::playerStatePath());
  EXPECT_EQ(reread.finishedRooms, std::set<int>{1});
  EXPECT_FALSE(rt::Files::exists(save()));
  // Carries the clock past the moment the zoom would have ended, which is when a leftover callback
  // would open room 2.
  rt::Runtime::get().advance(zoomMs);
  EXPECT_EQ(shell->screen(), AppShell::Screen::LEVEL_SELECT);
  EXPECT_FALSE(shell->room());
  Configuration::lowCostAnimation = lowCost;
  Configuration::expensiveAnimation = expensive;
}

// The desktop's close question asks in the game's language and answers Escape and
// Enter itself, with no time-out; the room beneath does not hear the keys.
TEST_F(AppShellTest, TheCloseQuestionSpeaksTheGamesLanguageAndAnswersItsKeys) {
  SDKManager::resetForTests();
  // Registered before start(), so the shell finds the desktop side when it first needs the bridge.
  rt::NativeExtension::registerExtension(NativeBridge::packageName,
                                         [] { return std::make_shared<rt::DesktopNativeSide>(); });
  start();
  // The language changes after the shell is built, so the question has to take its texts when it
  // is asked.
  Language::shared().loadLanguage("Japanese", std::string(QG_SOURCE_DIR) + "/assets/Text/Japanese.yaml");
  Language::shared().setActiveLanguage("Japanese");
  auto& runtime = rt::Runtime::get();
  // Looks the dialog up afresh on each call and gives null when it is gone, so one helper serves
  // both checks.
  auto dialog = [&] {
    return std::dynamic_pointer_cast<rt::NativeDialog>(runtime.stage().getChildByName("#nativeDialog"));
  };
  // Collects the texts depth first in child order, which makes the expected list read title,
  // question, yes, no.
  auto texts = [](const rt::DisplayObject& node) {
    std::vector<std::string> found;
    // A lambda cannot call itself by name unless it is held in a variable like this one.
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& at) {
      if (auto* field = dynamic_cast<const rt::TextField*>(&at)) found.push_back(field->text());
      for (const auto& child : at.children()) walk(*child);
    };
    walk(node);
    return found;
  };
  runtime.advance(16);
  runtime.requestClose();
  runtime.advance(16);
  ASSERT_TRUE(dialog());
  EXPECT_EQ(texts(*dialog()), (std::vector<std::string>{"終了", "ゲームを終了しますか？", "はい", "いいえ"}));
  shoot("closeQuestion");
  // A full minute without an answer.
  runtime.advance(60 * 1000);
  EXPECT_TRUE(dialog()) << "no time-out";
  runtime.stage().keyDown(rt::Key::ESCAPE);
  runtime.advance(16);
  EXPECT_FALSE(dialog());
  EXPECT_FALSE(runtime.desktop().exitRequested());
  // In a room without the question, Escape leads to the level select screen. Still being in the
  // room shows that the key went no further.
  EXPECT_EQ(shell->screen(), AppShell::Screen::ROOM) << "Escape answered the question only";
  runtime.requestClose();
  runtime.advance(16);
  ASSERT_TRUE(dialog());
  runtime.stage().keyDown(rt::Key::ENTER);
  runtime.advance(16);
  EXPECT_TRUE(runtime.desktop().exitRequested());
  // The shell goes first, while the extension it may call is still registered.
  stop();
  rt::NativeExtension::unregisterExtension(NativeBridge::packageName);
  SDKManager::resetForTests();
}

TEST_F(AppShellTest, LeavingTheLastRoomEndsTheGame) {
  int last = 0;
  // Takes the highest number up to 15 from the table; rooms numbered above that are not part of
  // the sequence that ends the game.
  for (const auto& entry : RoomTable::all())
    if (entry.number <= 15) last = std::max(last, entry.number);
  start(AppShell::Options{last});
  ASSERT_EQ(shell->roomNumber(), last);
  shell->room()->finishRoom();
  for (int i = 0; i < 20 && !shell->gameFinished(); ++i) rt::Runtime::get().advance(16);
  EXPECT_TRUE(shell->gameFinished());
  // Starting directly in the last room does not count the rooms before it as finished.
  EXPECT_EQ(shell->playerState().finishedRooms, std::set<int>{last});
}

TEST_F(AppShellTest, ACorruptPlayerStateIsKeptAsideAndNeverWrittenOver) {
  const std::string state = AppShell::playerStatePath();
  int setAside = 0;
  // Whole lines, then comments to one byte past what a state file may hold.
  std::string tooBig = "diamonds: \"0\"\nfinished: \"1\"\n";
  // The size is read before the text grows: "#" plus MAX_SAVE_BYTES minus the old length comes to
  // exactly one byte over the cap. The rest is valid, so only the size can be at fault.
  tooBig += "#" + std::string(rt::Files::MAX_SAVE_BYTES - tooBig.size(), '#');
  // In order: bad values, binary data, an empty file, an oversized file, and no text at all, which
  // puts a folder where the file belongs.
  for (std::optional<std::string> text :
       {std::optional<std::string>("diamonds: \"x\"\nfinished: \"-1\"\n"),
        std::optional<std::string>("\x01\x02 not a state\n"), std::optional<std::string>(""),
        std::optional<std::string>(tooBig), std::optional<std::string>()}) {
    SCOPED_TRACE(text ? text->substr(0, 40) : "a folder");
    if (text)
      ASSERT_TRUE(rt::Files::writeText(state, *text));
    else
      ASSERT_TRUE(rt::Files::createDirectories(state + "/inside"));
    start();
    EXPECT_TRUE(shell->playerState().foundDiamonds.empty());
    EXPECT_TRUE(rt::Log::contains("cannot be read; starting afresh"));
    EXPECT_EQ(shell->notices()->shownTexts(),
              std::vector<std::string>{
                  "Your saved progress (diamonds and finished rooms) could not be read. Starting afresh."});
    // Finishing a room makes the shell write its state, which must go into a new file and leave
    // the set-aside copy alone.
    shell->room()->finishRoom();
    rt::Runtime::get().advance(16);
    writesDone();
    ++setAside;
    auto kept = rt::Files::list(storage.string());
    // The first copy has no number and the later ones count from 2: player.state.bad,
    // player.state.bad2, player.state.bad3.
    EXPECT_EQ(kept.back(), "player.state.bad" + (setAside == 1 ? "" : std::to_string(setAside)));
    // Copies add up over the cases until KEPT_ASIDE is reached; from then on an old one makes way
    // for each new one.
    EXPECT_EQ(kept.size(), 1u + std::min(setAside, SafeFiles::KEPT_ASIDE)) << "player.state and the newest";
    PlayerState reread;
    EXPECT_EQ(reread.load(state), PlayerState::Loaded::READ) << "written afresh beside the copy";
    EXPECT_EQ(reread.finishedRooms, std::set<int>{1});
    // Clears the path for the next case, which may need a folder there, while the copies stay to
    // be counted.
    ASSERT_TRUE(rt::Files::removeAll(state));
    rt::Log::clearCaptured();
    stop();
  }
}

TEST_F(AppShellTest, ThePlayerStateKeepsEveryDiamondAndRoomIncludingTheSecretOne) {
  PlayerState state;
  // Diamond 0 and room 666 are the values a range check or a test for zero would be likely to
  // lose.
  state.foundDiamonds = {0, 7, 14};
  state.finishedRooms = {1, 15, 666};
  ASSERT_TRUE(state.save(AppShell::playerStatePath()));
  PlayerState reread;
  reread.load(AppShell::playerStatePath());
  EXPECT_EQ(reread.foundDiamonds, state.foundDiamonds);
  EXPECT_EQ(reread.finishedRooms, state.finishedRooms);
  EXPECT_FALSE(rt::Log::contains("cannot be read"));
}

// Saves a player could not make in live play: they restore to a room that can be played on.
TEST_F(AppShellTest, ABackPressTheButtonCouldNotTakeDropsOutOfTheSave) {
  start();
  const uint8_t well = uint8_t(shell->room()->scenes()[1]->object("well")->index);
  stop();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes, kept;
    int scenes;
  };
  // In the first case there is no scene to go back to. In the second the back press directly
  // follows the click that opened the well, when the button does not take it yet. The press drops
  // out both times and the inputs before it stay.
  for (const Case& c : {Case{"back on the last scene", {1, 2, 0}, {1, 2}, 1},
                        Case{"back while the button is off", {1, 2, 1, 3, well, 0}, {1, 2, 1, 3, well}, 2}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(rt::Files::writeBytes(save(), c.bytes));
    start();
    EXPECT_EQ(shell->room()->sceneStack()->sceneRecordCount(), c.scenes);
    EXPECT_EQ(shell->room()->replay(), c.kept);
    // The file is rewritten to the shortened replay, so the next start has nothing left to drop.
    EXPECT_EQ(rt::Files::readBytes(save()), c.kept);
    stop();
  }
}

TEST_F(AppShellTest, ASaveCutInsideItsLastInputKeepsEveryWholeInputBeforeIt) {
  start();
  const uint8_t well = uint8_t(shell->room()->scenes()[1]->object("well")->index);
  stop();
  // The last 3 starts a click whose object index is missing. Unlike an unknown object, this does
  // not make the save unusable.
  ASSERT_TRUE(rt::Files::writeBytes(save(), {1, 2, 1, 3, well, 3}));
  start();
  EXPECT_EQ(shell->room()->sceneStack()->sceneRecordCount(), 2) << "in the well";
  EXPECT_EQ(rt::Files::readBytes(save()), (std::vector<uint8_t>{1, 2, 1, 3, well}));
  EXPECT_TRUE(rt::Log::contains("ends inside an input; the whole inputs before it are kept"));
  EXPECT_FALSE(rt::Files::exists(save() + ".bad"));
}

TEST_F(AppShellTest, ASaveThatCannotBeWrittenIsToldOnceInTheGamesLanguage) {
  start();
  // A folder with something in it stands where the save should go, so each write fails.
  ASSERT_TRUE(rt::Files::createDirectories(save() + "/in-the-way"));
  Language::shared().loadLanguage("Japanese", std::string(QG_SOURCE_DIR) + "/assets/Text/Japanese.yaml");
  Language::shared().setActiveLanguage("Japanese");
  // Two inputs mean two failed writes, but the notice is to appear once.
  clickAt(*shell->room()->actor()->background());
  clickAt(*shell->room()->scenes()[1]->object("well")->hitArea());
  EXPECT_EQ(shell->room()->sceneStack()->sceneRecordCount(), 2) << "play goes on";
  EXPECT_EQ(shell->notices()->shownTexts(), std::vector<std::string>{"この部屋の進行状況を保存できません。"});
  auto& stage = rt::Runtime::get().stage();
  auto box = shell->notices()->getBounds(&stage);
  auto* hit = stage.hitTest({box.x + box.width / 2, box.y + box.height / 2});
  // hitTest may find nothing, so the result is checked before the notice is asked whether it
  // contains it.
  EXPECT_FALSE(hit && shell->notices()->contains(hit)) << "the notice takes no clicks";
  EXPECT_EQ(shell->getChildIndex(shell->notices().get()), shell->numChildren() - 1) << "above the room";
  rt::Runtime::get().advance(ShellNotice::SHOWN_MS);
  EXPECT_TRUE(shell->notices()->shownTexts().empty()) << "it goes by itself";
}

TEST_F(AppShellTest, AFinishedRoomKeepsItsSaveUntilItsFinishIsWritten) {
  start();
  clickAt(*shell->room()->actor()->background());
  // Blocks the write of the player state but not that of the room's save.
  ASSERT_TRUE(rt::Files::createDirectories(AppShell::playerStatePath() + "/in-the-way"));
  shell->room()->finishRoom();
  rt::Runtime::get().advance(16);
  writesDone();
  EXPECT_EQ(shell->roomNumber(), 2) << "on to the next room";
  // The save is deleted only once the finish is on disk. Deleting it earlier would lose both
  // records of the room when the state cannot be written.
  EXPECT_EQ(rt::Files::readBytes(save()), (std::vector<uint8_t>{1, 2, 1})) << "the room's progress stays";
  EXPECT_EQ(shell->notices()->shownTexts(),
            std::vector<std::string>{"Your diamonds and finished rooms cannot be saved."});
}

TEST_F(AppShellTest, WritesCutShortByACrashAreClearedAtStart) {
  // Temporary names are the target's name, then .tmp and two numbers. The start removes only files
  // of that pattern.
  for (const char* name : {"room1.save.tmp4242_0", "player.state.tmp1_17"})
    ASSERT_TRUE(rt::Files::writeText((storage / name).string(), "half"));
  // Ends in .tmp but does not belong to a save or state file, so it has to survive.
  ASSERT_TRUE(rt::Files::writeText((storage / "notes.tmp").string(), "the player's own"));
  start();
  EXPECT_EQ(rt::Files::list(storage.string()), std::vector<std::string>{"notes.tmp"});
}

// Runs without a shell and reads the language files straight from the source folder.
TEST(ShellLines, EveryShippedLanguageHasEveryNoticeAndQuestion) {
  for (const char* language :
       {"English", "Chinese", "Croatian", "Japanese", "Korean", "Portuguese", "Russian"}) {
    auto text = rt::Files::readText(std::string(QG_SOURCE_DIR) + "/assets/Text/" + language + ".yaml");
    ASSERT_TRUE(text) << language;
    auto lines = Language::parseSimpleYAML(*text);
    // An absent key and an empty line fail alike, so a new notice needs its text in all seven
    // languages.
    for (const char* key :
         {ShellNotice::SAVE_SET_ASIDE, ShellNotice::SAVE_NOT_WRITTEN, ShellNotice::PROGRESS_SET_ASIDE,
          ShellNotice::PROGRESS_PARTLY_READ, ShellNotice::PROGRESS_NOT_WRITTEN,
          ShellNotice::OPTIONS_NOT_WRITTEN, ShellNotice::LINK_NOT_OPENED, ShellNotice::NO_VIDEO,
          AppShell::QUIT_TITLE, AppShell::QUIT_QUESTION, AppShell::QUIT_YES, AppShell::QUIT_NO})
      EXPECT_FALSE(lines[key].empty()) << language << " " << key;
    // %1 is the place that gets filled in when the line is shown; a translation that drops it
    // would lose that value.
    EXPECT_NE(lines[AppShell::ROOM_CANNOT_OPEN].find("%1"), std::string::npos) << language;
  }
}

}  // namespace
