// The way through the menus, driven through the real click path: the cover, the
// level select and its pages, the options and their store, the load-and-save choice,
// the Menu button of a room, the finish screen and the Escape key.
#include "MenuFlowFixture.h"
#include "core/Configuration.h"
#include "escapes/Game.h"
#include "escapes/SceneStack.h"
#include "runtime/TextField.h"
#include "shell/GameOptions.h"
#include "shell/ShellNotice.h"

using namespace qg;
using namespace qg::test;

namespace {

// The tests start the shell, press buttons by the names that press() resolves, and compare the
// screen, level page, room number, sounds and stored files with what is expected. Tables hold the
// steps or cases, and SCOPED_TRACE names the row that failed. What one run stores under the
// storage folder is there for the next start, so loops whose cases must not see each other stop
// the shell and then remove that folder. Tests of damaged files write them before start, because
// the shell reads them as it comes up.
TEST_F(MenuFlowTest, EveryButtonLeadsToItsScreen) {
  struct Step {
    const char* button;
    Screen next;
    int page = -1;  // the level select's page after it, where it matters
  };
  // The rows are one continuous walk, each beginning where the last one ended. The same button can
  // therefore lead elsewhere later: slot1 goes straight into the room until the tap has been
  // stored, and to the load-and-save choice from then on.
  const Step steps[] = {
      {"playButton", Screen::LEVEL_SELECT, 0},
      {"backButton", Screen::COVER},
      {"optionsButton", Screen::OPTIONS},
      {"backButton", Screen::COVER},
      {"optionsButton", Screen::OPTIONS},
      {"mainMenuButton", Screen::COVER},
      {"playButton", Screen::LEVEL_SELECT, 0},
      {"slot2", Screen::LEVEL_SELECT, 0},  // room 2 is locked
      {"rightButton", Screen::LEVEL_SELECT, 1},
      {"rightButton", Screen::LEVEL_SELECT, 2},
      {"leftButton", Screen::LEVEL_SELECT, 1},
      {"leftButton", Screen::LEVEL_SELECT, 0},
      {"slot1", Screen::ROOM},  // nothing stored: straight in
      {"tap", Screen::ROOM},
      {"menu", Screen::LEVEL_SELECT, 0},
      {"slot1", Screen::LOAD_SAVE},
      {"background", Screen::LOAD_SAVE},
      {"backButton", Screen::LEVEL_SELECT, 0},
      {"slot1", Screen::LOAD_SAVE},
      {"loadButton", Screen::ROOM},
      {"menu", Screen::LEVEL_SELECT},
      {"slot1", Screen::LOAD_SAVE},
      {"resetButton", Screen::ROOM},
  };
  start();
  ASSERT_EQ(shell->screen(), Screen::COVER);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.button);
    press(step.button);
    EXPECT_EQ(shell->screen(), step.next);
    if (step.page >= 0) {
      EXPECT_EQ(shell->levelPage(), step.page);
    }
    if (std::string(step.button) == "loadButton") {
      // A fresh room's replay already has 2 bytes and the tap adds one, so 2 + 1 = 3 shows that
      // the stored play came back.
      EXPECT_EQ(replay().size(), 3u) << "restored: the tap";
    }
    if (std::string(step.button) == "resetButton") {
      EXPECT_EQ(replay().size(), 2u) << "fresh";
      // Reset removes the stored play as well, and merely opening the fresh room has not written a
      // new file at this point.
      EXPECT_FALSE(rt::Files::exists(AppShell::savePath(1)));
    }
  }
}

TEST_F(MenuFlowTest, EveryButtonClicksAndTheMusicLoopsInItsGroup) {
  start();
  EXPECT_EQ(sounds().musicPlaying, "Music_Background");
  // The music is the first sound recorded; the list has to hold something before front() is read.
  ASSERT_FALSE(sounds().played.empty());
  EXPECT_EQ(sounds().played.front().group, Configuration::musicGroup);
  // openSound stands here twice: the first press silences the sound group and the second brings it
  // back. The click is recorded both times, because the option changes a volume and does not skip
  // the sound.
  for (const char* button : {"playButton", "rightButton", "leftButton", "backButton", "optionsButton",
                             "openSound", "openSound", "feedback", "backButton"}) {
    SCOPED_TRACE(button);
    // Comparing with the count before the press proves exactly one new sound, not just that the
    // last one was a click.
    const size_t before = sounds().played.size();
    press(button);
    ASSERT_EQ(sounds().played.size(), before + 1);
    EXPECT_EQ(sounds().played.back().id, "Menu_ButtonClick");
    EXPECT_EQ(sounds().played.back().group, Configuration::soundGroup);
  }
}

TEST_F(MenuFlowTest, RoomsOpenInOrderAndFinishedOnesShowFinished) {
  writePlayerState("1,2");
  start();
  press("playButton");
  // With rooms 1 and 2 finished, room 3 is the furthest open one, and three slots to a page still
  // put it on page 0.
  ASSERT_EQ(shell->levelPage(), 0) << "the page of the furthest open room";
  struct Slot {
    bool locked, finished;
  };
  auto expectSlots = [&](std::vector<Slot> slots, int firstRoom) {
    ASSERT_EQ(shell->levelButtons().size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE("room " + std::to_string(firstRoom + int(i)));
      const auto& button = *shell->levelButtons()[i];
      EXPECT_EQ(button.lock->enabled(), slots[i].locked);
      EXPECT_EQ(button.finished->enabled(), slots[i].finished);
      // Exactly one number picture may show, and index n stands for room n + 1. For the second
      // slot of the page that begins with room 4, the room is 4 + 1 = 5, so only index 4 is
      // enabled.
      for (size_t n = 0; n < button.icons_levelCollection.size(); ++n)
        EXPECT_EQ(button.icons_levelCollection[n]->enabled(), int(n) + 1 == firstRoom + int(i));
    }
  };
  expectSlots({{false, true}, {false, true}, {false, false}}, 1);
  press("rightButton");
  expectSlots({{true, false}, {true, false}, {true, false}}, 4);
  // Slot names count within the page on show: slot1 is room 4 here, while slot3 on the page before
  // is room 3.
  press("slot1");
  EXPECT_EQ(shell->screen(), Screen::LEVEL_SELECT) << "a locked room does not open";
  press("leftButton");
  press("slot3");
  EXPECT_EQ(shell->screen(), Screen::ROOM);
  EXPECT_EQ(shell->roomNumber(), 3);
}

TEST_F(MenuFlowTest, TheArrowsShowOnlyWhereThereIsAPageToGoTo) {
  start();
  press("playButton");
  // Rounds up, so a page that is only partly filled still counts: 15 rooms at 3 a page give (15 +
  // 2) / 3 = 5, and a 16th room would give 6.
  const int pages = int(AppShell::rooms().size() + AppShell::ROOMS_PER_PAGE - 1) / AppShell::ROOMS_PER_PAGE;
  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    // Fatal, because the arrow checks below mean nothing on the wrong page.
    ASSERT_EQ(shell->levelPage(), page);
    auto doc = shell->screenDocument();
    EXPECT_EQ(doc->object("leftButton")->enabled(), page > 0);
    EXPECT_EQ(doc->object("rightButton")->enabled(), page < pages - 1);
    EXPECT_FALSE(shell->levelButtons().empty());
    if (page < pages - 1) press("rightButton");
  }
}

TEST_F(MenuFlowTest, AFinishedRoomLeadsOnAndTheLastOneToTheFinishScreenThenTheCover) {
  start(AppShell::Options{14});
  // Ends the room directly instead of playing it through; the shell then opens the next room
  // without any press.
  shell->room()->finishRoom();
  settle();
  EXPECT_EQ(shell->screen(), Screen::ROOM);
  EXPECT_EQ(shell->roomNumber(), 15);
  shell->room()->finishRoom();
  settle();
  EXPECT_EQ(shell->screen(), Screen::FINISH);
  // Only rooms 14 and 15 were finished, so the end of the game hangs on the last room and not on
  // all of them being done.
  EXPECT_TRUE(shell->gameFinished());
  auto& stage = rt::Runtime::get().stage();
  stage.mouseDown(480, 320);
  stage.mouseUp(480, 320);
  settle();
  EXPECT_EQ(shell->screen(), Screen::COVER);
  EXPECT_EQ(shell->playerState().finishedRooms, (std::set<int>{14, 15}));
}

TEST_F(MenuFlowTest, EscapeGoesBackOneScreen) {
  struct Case {
    std::vector<const char*> to;  // the buttons that lead there
    Screen back;
  };
  // The fourth row plays, leaves and comes back, so its last slot1 stops at the load-and-save
  // choice. In the fifth row nothing is stored, the same button enters the room, and Escape leaves
  // from there. On the cover, the empty row, Escape changes nothing.
  const Case cases[] = {
      {{}, Screen::COVER},
      {{"playButton"}, Screen::COVER},
      {{"optionsButton"}, Screen::COVER},
      {{"playButton", "slot1", "tap", "menu", "slot1"}, Screen::LEVEL_SELECT},
      {{"playButton", "slot1"}, Screen::LEVEL_SELECT},
  };
  for (const auto& c : cases) {
    // back() on an empty vector is undefined, so the row without buttons gets its own label.
    SCOPED_TRACE(c.to.empty() ? "cover" : c.to.back());
    start();
    for (const char* button : c.to) press(button);
    rt::Runtime::get().stage().keyDown(rt::Key::ESCAPE);
    settle();
    EXPECT_EQ(shell->screen(), c.back);
    stop();
    // Without this the tap stored by the fourth row would send the fifth row's slot1 to the
    // load-and-save choice instead of the room. The shell is stopped first, since leaving it can
    // still write files.
    fs::remove_all(storage);
  }
}

TEST_F(MenuFlowTest, BackInARoomLeavesACloseUpBeforeTheRoom) {
  start(AppShell::Options{2});
  // Going down adds a second scene record. The first Back takes it off, 2 to 1, and the second
  // finds only the room's own record and so leaves the room.
  click(shell->room()->scenes()[1]->object("down"));
  ASSERT_EQ(shell->room()->sceneStack()->sceneRecordCount(), 2);
  rt::Runtime::get().stage().keyDown(rt::Key::BACK);
  settle();
  EXPECT_EQ(shell->screen(), Screen::ROOM);
  EXPECT_EQ(shell->room()->sceneStack()->sceneRecordCount(), 1);
  rt::Runtime::get().stage().keyDown(rt::Key::BACK);
  settle();
  EXPECT_EQ(shell->screen(), Screen::LEVEL_SELECT);
}

TEST_F(MenuFlowTest, OptionsActThroughTheGroupsAndAnimationClassesAndAreKeptAcrossRuns) {
  start();
  press("optionsButton");
  // The two pictures of an option must never agree, so the check fails if both or neither show;
  // the result says whether the option is on.
  auto onPicture = [&](const char* on, const char* off) {
    auto doc = shell->screenDocument();
    EXPECT_NE(doc->object(on)->enabled(), doc->object(off)->enabled());
    return doc->object(on)->enabled();
  };
  EXPECT_TRUE(onPicture("openSound_background", "closeSound_background"));
  press("openSound");
  press("openMusic");
  press("openAnimation");
  EXPECT_FALSE(onPicture("openSound_background", "closeSound_background"));
  EXPECT_FALSE(onPicture("openMusic_background", "closeMusicMusic_background"));
  EXPECT_FALSE(onPicture("openAnimation_background", "closeAnimation_background"));
  EXPECT_EQ(sounds().groupVolume(Configuration::soundGroup), 0);
  EXPECT_EQ(sounds().groupVolume(Configuration::musicGroup), 0);
  EXPECT_EQ(sounds().globalVolume(), 1) << "never the global volume";
  EXPECT_FALSE(Configuration::lowCostAnimation);
  EXPECT_FALSE(Configuration::expensiveAnimation);
  stop();

  // Puts these settings back to their "on" values between the runs, so the "off" values checked
  // next can come only from the stored options.
  Configuration::lowCostAnimation = true;
  sounds().setGroupVolume(Configuration::soundGroup, 1);
  start();
  EXPECT_FALSE(shell->options().sound);
  EXPECT_EQ(sounds().groupVolume(Configuration::soundGroup), 0) << "kept across runs";
  EXPECT_FALSE(Configuration::lowCostAnimation);
  press("optionsButton");
  EXPECT_FALSE(onPicture("openMusic_background", "closeMusicMusic_background"));
  // Pressed once more, the restored option turns from off to on, so the button works from the
  // stored value and not from a default.
  press("openSound");
  EXPECT_EQ(sounds().groupVolume(Configuration::soundGroup), 1);
}

// A room whose package cannot be read says so in the game's language, with a way back
// to the rooms by its button and by Escape.
TEST_F(MenuFlowTest, ARoomThatCannotBeOpenedLeadsBackToTheLevelSelect) {
  // The build's Data/ as it is, but for room 2's package, which is not one.
  const fs::path data = storage.string() + "-data";
  fs::create_directories(data / "Data" / "Rooms");
  const fs::path built = fs::path(QG_BINARY_DIR) / "Data";
  // Everything but Rooms is linked as it stands; Rooms has to be a real folder here so that one
  // package in it can differ.
  for (const auto& entry : fs::directory_iterator(built))
    if (entry.path().filename() != "Rooms")
      fs::create_symlink(entry.path(), data / "Data" / entry.path().filename());
  // Room2.zip must not be linked: writing the broken package through a link would overwrite the
  // one in the build.
  for (const auto& entry : fs::directory_iterator(built / "Rooms"))
    if (entry.path().filename() != "Room2.zip")
      fs::create_symlink(entry.path(), data / "Data" / "Rooms" / entry.path().filename());
  ASSERT_TRUE(rt::Files::writeText((data / "Data" / "Rooms" / "Room2.zip").string(), "not a package"));
  // The fixture has already prepared the usual data folder, so that setup is ended before the
  // altered folder is put in its place; the storage stays the same.
  WalkSetup::finish();
  WalkSetup::prepare(data.string(), storage.string());
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "Escape");
    start();
    // Set after the start and before the room is asked for, so the message is made in Japanese.
    WalkSetup::useLanguage("Japanese");
    shell->startRoom(2);
    settle();
    // The message is no screen of its own: the shell reports NONE while it shows.
    ASSERT_EQ(shell->screen(), Screen::NONE);
    EXPECT_TRUE(rt::Log::contains("Room 2 cannot be opened"));
    std::vector<std::string> texts;
    for (const auto& child : shell->children())
      if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) texts.push_back(field->text());
    // Comparing the whole list also proves that no other text field lies directly on the shell.
    EXPECT_EQ(texts, std::vector<std::string>{"部屋 2 を開けません。"});
    auto back = std::dynamic_pointer_cast<rt::Sprite>(shell->getChildByName("messageBack"));
    ASSERT_TRUE(back);
    if (byButton) {
      shoot("roomCannotBeOpened");
      click(back);
    } else {
      rt::Runtime::get().stage().keyDown(rt::Key::ESCAPE);
      settle();
    }
    EXPECT_EQ(shell->screen(), Screen::LEVEL_SELECT);
    stop();
    // The language is not part of the shell that was just stopped, so it is put back by hand.
    WalkSetup::useLanguage("English");
  }
  fs::remove_all(data);
}

TEST_F(MenuFlowTest, OptionsThatCannotBeSavedAreToldOnceAndStillTakeEffect) {
  start();
  // A folder with something in it now stands where the options file belongs, and a file cannot
  // replace it, so every save fails. It is made after the start, so loading the options is not
  // disturbed.
  ASSERT_TRUE(rt::Files::createDirectories(GameOptions::path() + "/in-the-way"));
  press("optionsButton");
  press("openSound");
  press("openMusic");
  EXPECT_EQ(sounds().groupVolume(Configuration::soundGroup), 0) << "in force for this run";
  // Two presses led to two saves that could not succeed, yet the list holds one text.
  EXPECT_EQ(shell->notices()->shownTexts(),
            std::vector<std::string>{"Your options cannot be saved: they last only until you leave."});
}

// The button hands the options to the writer and goes on; leaving the game writes them.
TEST_F(MenuFlowTest, AnOptionIsWrittenOffItsPressAndQuittingWritesIt) {
  start();
  press("optionsButton");
  pressAndRelease(shell->screenDocument()->object("openSound"));
  rt::Runtime::get().advance(0);  // the button's action runs on the next turn
  EXPECT_FALSE(shell->options().sound);
  EXPECT_FALSE(rt::Files::exists(GameOptions::path())) << "nothing written on the frame thread";
  // Leaving has to wait for the writer, since the file is read back directly after this.
  stop();
  // A fresh object starts with its options on, so an "off" here can only have been read from the
  // disk.
  GameOptions reread;
  ASSERT_TRUE(reread.load(GameOptions::path()));
  EXPECT_FALSE(reread.sound) << "on the disk once the game is left";
}

TEST_F(MenuFlowTest, UnreadableOptionsAreKeptAsideAndStartOn) {
  // Options that would read, then comments to one byte past what a state file may hold.
  std::string tooBig = "sound: \"off\"\nmusic: \"off\"\nanimation: \"off\"\n";
  // The length lands exactly one byte over the limit: the three lines take 43 bytes, then come one
  // # and the limit less 43 more, which makes the limit plus 1.
  tooBig += "#" + std::string(rt::Files::MAX_SAVE_BYTES - tooBig.size(), '#');
  // In turn: a value that is neither on nor off, a file that lacks two options, bytes that are no
  // text, and a file that is too long.
  for (const std::string& text : {std::string("sound: \"maybe\"\nmusic: \"on\"\nanimation: \"on\"\n"),
                                  std::string("sound: \"off\"\n"), std::string("\x01\x02"), tooBig}) {
    SCOPED_TRACE(text.substr(0, 40));
    ASSERT_TRUE(rt::Files::writeText(GameOptions::path(), text));
    start();
    // Two of the texts do say that the sound is off, and it is on all the same: an options file
    // that fails is dropped whole, unlike the player state, which keeps what can be read.
    EXPECT_TRUE(shell->options().sound && shell->options().music && shell->options().animation);
    EXPECT_TRUE(rt::Log::contains("cannot be read; they start on"));
    EXPECT_TRUE(rt::Files::exists(GameOptions::path() + ".bad"));
    stop();
    fs::remove_all(storage);
    // Captured lines outlast the shell, so a line left from this round would satisfy the next
    // round's check.
    rt::Log::clearCaptured();
  }
}

TEST_F(MenuFlowTest, CoinsAndRevealedStepsRoundTripAndARevealedStepOutlivesTheReplay) {
  start(AppShell::Options{2});
  // Step index 1 is used below, so the room needs at least two steps.
  ASSERT_GT(Game::getCurAnswerState().size(), 1u);
  shell->revealStep(1);
  shell->revealStep(999);  // past the list: nothing
  EXPECT_EQ(Game::getCurAnswerState()[1], 1);
  stop();
  PlayerState reread;
  ASSERT_EQ(reread.load(AppShell::playerStatePath()), PlayerState::Loaded::READ);
  // Steps are kept by room number and index; 999 was refused and left no trace in the file either.
  EXPECT_EQ(reread.revealedSteps, (std::map<int, std::set<int>>{{2, {1}}}));
  // Changed while no shell is running, so no save of the shell's own can overwrite the 7.
  reread.tipCoins = 7;
  ASSERT_TRUE(reread.save(AppShell::playerStatePath()));

  start(AppShell::Options{2});
  EXPECT_EQ(Game::getCurAnswerState()[1], 1) << "revealed again after the room was rebuilt";
  EXPECT_EQ(shell->playerState().tipCoins, 7);
  EXPECT_EQ(shell->playerState().diamondsFound(), 0);
}

TEST_F(MenuFlowTest, APlayerStateKeepsEveryValueThatReadsAndSetsTheFileAside) {
  struct Case {
    const char* lines;
    std::set<int> diamonds, finished;
    int coins;
    std::map<int, std::set<int>> steps;
  };
  // Expected wherever the coins line is missing or cannot be used; such a player gets the start
  // coins, not zero.
  const int startCoins = Configuration::startTipCoins;
  // Bad parts are dropped one by one: x goes from "1,x,3" and 1 and 3 stay; room 999, step 999 and
  // room 0 do not exist and are left out. Coins must be one whole number from 0 to what an int
  // holds, so 2147483648, one past the largest, fails like -3 and "4 4". The secret door does not
  // accept "yes". In the last case the missing finished line is itself the damage, and the 6 coins
  // are still kept.
  for (const Case& c : {
           Case{"diamonds: \"1,x,3\"\nfinished: \"2\"\ncoins: \"5\"\n", {1, 3}, {2}, 5, {}},
           Case{"diamonds: \"1\"\nfinished: \"2,999\"\ncoins: \"5\"\n", {1}, {2}, 5, {}},
           Case{"diamonds: \"1\"\nfinished: \"2\"\ncoins: \"2147483648\"\n", {1}, {2}, startCoins, {}},
           Case{"diamonds: \"1\"\nfinished: \"2\"\ncoins: \"-3\"\n", {1}, {2}, startCoins, {}},
           Case{"diamonds: \"1\"\nfinished: \"2\"\ncoins: \"4 4\"\n", {1}, {2}, startCoins, {}},
           Case{"diamonds: \"1\"\nfinished: \"2\"\nrevealed: \"2:0,999;3:1\"\n",
                {1},
                {2},
                startCoins,
                {{2, {0}}, {3, {1}}}},
           Case{"diamonds: \"1\"\nfinished: \"2\"\nrevealed: \"0:1;x;3:2\"\n",
                {1},
                {2},
                startCoins,
                {{3, {2}}}},
           Case{"diamonds: \"1\"\nfinished: \"2\"\nsecretDoor: \"yes\"\n", {1}, {2}, startCoins, {}},
           Case{"diamonds: \"1\"\ncoins: \"6\"\n", {1}, {}, 6, {}},
       }) {
    SCOPED_TRACE(c.lines);
    ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(), c.lines));
    start(AppShell::Options{});
    const PlayerState& state = shell->playerState();
    EXPECT_EQ(state.foundDiamonds, c.diamonds);
    EXPECT_EQ(state.finishedRooms, c.finished);
    EXPECT_EQ(state.tipCoins, c.coins);
    EXPECT_EQ(state.revealedSteps, c.steps);
    EXPECT_FALSE(state.secretRoomOpened);
    // The copy must hold the text exactly as it was written, including the parts that could not be
    // read.
    EXPECT_EQ(rt::Files::readText(AppShell::playerStatePath() + ".bad"), c.lines) << "the file is kept aside";
    EXPECT_TRUE(rt::Log::contains("is damaged; what could be read of it is kept"));
    EXPECT_EQ(shell->notices()->shownTexts(),
              std::vector<std::string>{"Part of your saved progress could not be read. The rest is kept."});
    stop();
    // Also removes the .bad copy, so the next case has to make its own.
    fs::remove_all(storage);
    rt::Log::clearCaptured();
  }
}

TEST_F(MenuFlowTest, AStateWithoutCoinsOrWithStrayBlanksReadsWhole) {
  // Set to a number of the test's own, so that the 4 expected below can be traced to this setting.
  Configuration::startTipCoins = 4;
  ASSERT_TRUE(
      rt::Files::writeText(AppShell::playerStatePath(),
                           "diamonds: \"1, 3 \"\nfinished: \" 2\"\nrevealed: \"2: 0\"\nsecretDoor: \"1\"\n"));
  PlayerState state;
  // A missing coins line is no damage, and neither are blanks around a number: "1, 3 " reads as 1
  // and 3. A blank inside a number, as in "4 4", is damage.
  EXPECT_EQ(state.load(AppShell::playerStatePath()), PlayerState::Loaded::READ);
  EXPECT_EQ(state.tipCoins, 4) << "the start coins";
  EXPECT_EQ(state.foundDiamonds, (std::set<int>{1, 3}));
  EXPECT_EQ(state.finishedRooms, std::set<int>{2});
  EXPECT_EQ(state.revealedSteps, (std::map<int, std::set<int>>{{2, {0}}}));
  EXPECT_TRUE(state.secretRoomOpened);
  EXPECT_FALSE(rt::Files::exists(AppShell::playerStatePath() + ".bad"));
}

// A notice's band keeps the same margins within the screen on show: a menu, narrower
// than the window, as a room, which fills it.
TEST_F(MenuFlowTest, ANoticeBandKeepsItsMarginsWithinTheScreenOnShow) {
  // The damaged value is only a means of getting a notice on show as soon as the shell starts.
  ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(), "diamonds: \"x\"\n"));
  start();
  ASSERT_EQ(shell->notices()->shownTexts().size(), 1u);
  auto& stage = rt::Runtime::get().stage();
  // Gives the gaps on the left and right, both positive while the band lies inside: a screen from
  // 100 to 700 with a band from 120 to 680 gives 20 and 20.
  auto margins = [&](const rt::Rectangle& screen) {
    const auto band = shell->notices()->getBounds(&stage);
    return std::pair{band.x - screen.x, screen.right() - band.right()};
  };
  const auto menu = shell->screenDocument()->object("background")->getBounds(&stage);
  // If the menu filled the window, a band laid out by the window would pass as well and the test
  // would prove nothing.
  ASSERT_GT(menu.x, 0) << "the menu is narrower than the window";
  const auto [left, right] = margins(menu);
  EXPECT_GT(left, 0);
  EXPECT_NEAR(right, left, 0.5);
  press("playButton");
  press("slot1");
  ASSERT_EQ(shell->screen(), Screen::ROOM);
  // The same notice has to last through the change of screens, since its band is measured again in
  // the room.
  ASSERT_EQ(shell->notices()->shownTexts().size(), 1u);
  const auto [inRoomLeft, inRoomRight] = margins({0, 0, stage.stageWidth(), stage.stageHeight()});
  // Measured against the menu's margin, because a band that was merely centred in the room could
  // still have other margins.
  EXPECT_NEAR(inRoomLeft, left, 0.5);
  EXPECT_NEAR(inRoomRight, left, 0.5);
}

// Pictures of every screen in each language, drawn as the window shows them, for a
// person to look at; the words the pictures carry switch with the language.
class MenuFlowPictures : public MenuFlowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void shootHere(const std::string& name) {
    expectWordsIn(GetParam());
    shoot(name + "-" + GetParam());
  }
};

TEST_P(MenuFlowPictures, EveryScreenCanBePictured) {
  // With room 1 finished, the first level page shows a finished room, an open one and a locked one
  // in a single picture.
  writePlayerState("1");
  loadEveryLanguage();
  deviceSpeaks(GetParam());
  start();
  shootHere("cover");
  press("playButton");
  shootHere("levelSelect");
  press("slot1");
  press("tap");
  shootHere("room");
  press("menu");
  // The tap above was stored on leaving, so this press stops at the load-and-save choice and does
  // not enter the room.
  press("slot1");
  shootHere("loadSave");
  // Two steps back are needed: from the load-and-save choice to the level select, then to the
  // cover, where the options button is.
  press("backButton");
  press("backButton");
  press("optionsButton");
  // One option is switched off so that the picture shows both looks of the buttons.
  press("openMusic");
  shootHere("options");
  stop();
  deviceSpeaks(GetParam());
  // Room 15 is the last one, so finishing it brings up the finish screen without playing the
  // others.
  start(AppShell::Options{15});
  shell->room()->finishRoom();
  settle();
  shootHere("finish");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuFlowPictures, ::testing::ValuesIn(SHIPPED_LANGUAGES));

}  // namespace
