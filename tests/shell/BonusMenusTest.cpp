// The bonus menu and what lies behind it, through the real click path: the walkthroughs
// by page, the video offers, more games (from an icon server and from its cache), and
// the secret room's door, its tease and the gift of the missing diamonds.
#include "MenuFlowFixture.h"
#include "core/Publisher.h"
#include "runtime/curl/CurlHttpService.h"
#include "screens/DiamondDoorScreen.h"
#include "screens/GiftDiamondsScreen.h"
#include "screens/MoreGamesScreen.h"
#include "screens/WalkthroughsScreen.h"
#include "shell/BonusMenus.h"
#include "shell/ShellNotice.h"
#include "support/LocalHttpServer.h"

using namespace qg;
using namespace qg::test;

namespace {

// Walks the shell through the bonus screens by button name and pointer event, then checks which
// screen is up, which links the headless desktop opened and what the player's state file holds. A
// case that needs a particular state writes the file before it calls start, and calls stop before
// it reads the file back. Cases that loop over states also empty the storage between rounds, so
// nothing carries over. The video ids are static and shared by the whole test program, so cases
// that set them put them back at the end. The derived fixtures add a local icon server and a run
// per language.
class BonusMenusTest : public MenuFlowTest {
 protected:
  // The player's state with these diamonds and finished rooms ("0,1,2"), and the door.
  void writeState(const std::string& diamonds, const std::string& finished, bool doorOpened = false) {
    // writeState("0,3", "1,2,3") gives the lines diamonds: "0,3", finished: "1,2,3" and
    // secretDoor: "0". The door's line is written even when closed; the case about states without
    // it writes its file by hand.
    ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(),
                                     "diamonds: \"" + diamonds + "\"\nfinished: \"" + finished +
                                         "\"\nsecretDoor: \"" + (doorOpened ? "1" : "0") + "\"\n"));
  }
  // The comma goes before each id but 0, so 3 gives "0,1,2" and 0 gives an empty list.
  static std::string firstIds(int count) {
    std::string ids;
    for (int id = 0; id < count; ++id) ids += (id ? "," : "") + std::to_string(id);
    return ids;
  }
  // Built from the shell's own room list, so "everything finished" stays true when rooms are added
  // or removed.
  static std::string everyRoom() {
    std::string rooms;
    for (int n : AppShell::rooms()) rooms += (rooms.empty() ? "" : ",") + std::to_string(n);
    return rooms;
  }
  std::shared_ptr<Document> doc() const { return shell->screenDocument(); }
  template <class T>
  std::shared_ptr<T> docAs() const {
    // Null when the screen on show is of another type. Callers dereference the result at once, so
    // they have to be on the right screen first.
    return std::dynamic_pointer_cast<T>(shell->screenDocument());
  }
  void escape() {
    rt::Runtime::get().stage().keyDown(rt::Key::ESCAPE);
    settle();
  }
  std::vector<std::string>& openedUrls() {
    // The cast is unchecked and holds only while the runtime's desktop is the headless one. The
    // result is a reference, so it sees links opened later too.
    return static_cast<rt::HeadlessDesktop&>(rt::Runtime::get().desktop()).openedUrls;
  }
  // Which diamonds the door or the tease shows, by id: diamond k + 1 stands for id k.
  std::vector<int> shownDiamonds() const {
    // Ids come out in ascending order, so back() is the highest one shown. With diamond1 and
    // diamond4 enabled the result is {0, 3}.
    std::vector<int> ids;
    for (int id = 0; id < 15; ++id)
      if (doc()->object("diamond" + std::to_string(id + 1))->enabled()) ids.push_back(id);
    return ids;
  }
  // A press and release inside the door's rectangle, and a moment for it to open.
  void pressDoor() {
    auto& stage = rt::Runtime::get().stage();
    // The bounds are taken in stage coordinates, since that is what the mouse events expect, and
    // the press lands 5 units inside the top left corner of the hit area.
    auto r = docAs<DiamondDoorScreen>()->door->hitArea()->getBounds(&stage);
    stage.mouseDown(r.x + 5, r.y + 5);
    stage.mouseUp(r.x + 5, r.y + 5);
    // Six steps of 50 ms make 300 ms, enough for the open door to show but short of the move into
    // the secret room. A longer wait would leave nothing to catch in between.
    for (int i = 0; i < 6; ++i) rt::Runtime::get().advance(50);
  }
};

TEST_F(BonusMenusTest, EveryScreenOfTheBonusMenuIsReachedAndClosesByItsButtonAndByEscape) {
  const auto saved = Publisher::YOUTUBE_IDS;
  // Ids are stored at room - 1, so rooms 1, 3 and 5 get "v1", "v3" and "v5". Rooms 1 and 3 serve
  // the walk below, room 5 the Escape path through the second page.
  for (int room : {1, 3, 5}) Publisher::YOUTUBE_IDS[size_t(room - 1)] = "v" + std::to_string(room);
  struct Step {
    const char* button;
    Screen next;
  };
  // One continuous walk: each row starts on the screen where the row before ended, so rows can't
  // be reordered or dropped singly. More games is entered from two places on purpose, as its back
  // button has to return to the one it came from.
  const Step steps[] = {
      {"bonusButton", Screen::BONUS},
      {"walkthroughsButton", Screen::WALKTHROUGHS},
      {"slot1", Screen::WALKTHROUGH_VIDEO},
      {"closeButton", Screen::WALKTHROUGHS},
      {"slot3", Screen::WALKTHROUGH_VIDEO},
      {"watchVideoButton", Screen::WALKTHROUGHS},
      {"moreGamesButton", Screen::MORE_GAMES},
      {"backButton", Screen::WALKTHROUGHS},
      {"backButton", Screen::BONUS},
      {"moreGamesButton", Screen::MORE_GAMES},
      {"featuredGameButton", Screen::MORE_GAMES},
      {"rateNowButton", Screen::MORE_GAMES},
      {"backButton", Screen::BONUS},
      {"secretButton", Screen::DIAMOND_TEASE},
      {"close", Screen::BONUS},
      {"secretButton", Screen::DIAMOND_TEASE},
      {"backButton", Screen::BONUS},
      {"rateNowButton", Screen::BONUS},
      {"backButton", Screen::COVER},
  };
  start();
  EXPECT_TRUE(doc()->object("bonusButton")->enabled()) << "the cover offers the bonus menu";
  for (const auto& step : steps) {
    SCOPED_TRACE(step.button);
    press(step.button);
    EXPECT_EQ(shell->screen(), step.next);
  }
  const std::string store = Publisher::rateGameLink();
  // The list is compared whole and in order: the video of slot3, then the store link from more
  // games and again from the bonus menu. The offer of slot1 was closed unwatched, so "v1" must not
  // appear.
  EXPECT_EQ(openedUrls(), (std::vector<std::string>{Publisher::videoLink + "v3", store, store}))
      << "no featured game: nothing else";

  struct Back {
    std::vector<const char*> to;
    Screen back;
  };
  // The last button of each path leads to the screen that Escape should close. In the third, the
  // right button turns to the page starting at room 4, so slot2 is room 5, which has a video.
  const Back backs[] = {
      {{"bonusButton"}, Screen::COVER},
      {{"bonusButton", "walkthroughsButton"}, Screen::BONUS},
      {{"bonusButton", "walkthroughsButton", "rightButton", "slot2"}, Screen::WALKTHROUGHS},
      {{"bonusButton", "walkthroughsButton", "moreGamesButton"}, Screen::WALKTHROUGHS},
      {{"bonusButton", "moreGamesButton"}, Screen::BONUS},
      {{"bonusButton", "secretButton"}, Screen::BONUS},
  };
  for (const auto& c : backs) {
    SCOPED_TRACE(c.to.back());
    // Each path begins on a fresh cover; stop comes first because the walk above, or the path
    // before, left the shell running.
    stop();
    start();
    for (const char* button : c.to) press(button);
    escape();
    EXPECT_EQ(shell->screen(), c.back);
  }
  Publisher::YOUTUBE_IDS = saved;
}

TEST_F(BonusMenusTest, TheSecretRoomButtonOpensTheDoorOnlyWithAllFifteenDiamonds) {
  // The two sides of the limit: 14 diamonds (ids 0 to 13) must give the tease, 15 (ids 0 to 14)
  // the door.
  for (int diamonds : {14, 15}) {
    SCOPED_TRACE(std::to_string(diamonds) + " diamonds");
    // Only room 1 is finished, so the gift of the missing diamonds does not come up over the
    // tease.
    writeState(firstIds(diamonds), "1");
    start();
    press("bonusButton");
    press("secretButton");
    EXPECT_EQ(shell->screen(), diamonds == 15 ? Screen::DIAMOND_DOOR : Screen::DIAMOND_TEASE);
    const auto shown = shownDiamonds();
    EXPECT_EQ(shown.size(), size_t(diamonds));
    EXPECT_EQ(shown.back(), diamonds - 1) << "member k is diamond k";
    // 194 of 255 is about 0.76, and both screens have to show it. The tolerance leaves room for
    // floating point rounding only.
    EXPECT_NEAR(doc()->object("diamond1")->alpha(), 194.0 / 255, 1e-9);
    stop();
    fs::remove_all(storage);
  }
}

TEST_F(BonusMenusTest, TheOpenedDoorPlaysItsSoundLeadsIntoTheSecretRoomAndIsRemembered) {
  writeState(firstIds(15), "1");
  start();
  press("bonusButton");
  press("secretButton");
  ASSERT_EQ(shell->screen(), Screen::DIAMOND_DOOR);
  // Holding the document keeps it readable after the click, even if the shell has moved on to
  // another screen by then.
  auto door = docAs<DiamondDoorScreen>();
  click(door->door);
  EXPECT_TRUE(door->openDoor->enabled());
  bool vault = false;
  // The whole list is searched, because the presses on the way here may have played sounds of
  // their own.
  for (const auto& played : sounds().played) vault = vault || played.id == "Menu_VaultOpen";
  EXPECT_TRUE(vault);
  // Entering the room takes a while after the door opens. The loop ends as soon as the room shows,
  // and after five rounds at most, so a door that leads nowhere fails the assertion below instead
  // of hanging.
  for (int i = 0; i < 5 && shell->screen() != Screen::ROOM; ++i) settle();
  ASSERT_EQ(shell->screen(), Screen::ROOM);
  EXPECT_EQ(shell->roomNumber(), 666);
  ASSERT_TRUE(shell->room());
  EXPECT_TRUE(shell->playerState().isSecretRoomOpen());
  stop();

  // A fresh object, read after the shell has stopped, so only what reached the file can make the
  // check pass.
  PlayerState reread;
  ASSERT_EQ(reread.load(AppShell::playerStatePath()), PlayerState::Loaded::READ);
  EXPECT_TRUE(reread.secretRoomOpened) << "kept across runs";
  // A state from before the door was kept reads as closed, unless the room was finished.
  for (const auto& [finished, open] : {std::pair{"1,2", false}, std::pair{"1,666", true}}) {
    ASSERT_TRUE(rt::Files::writeText(AppShell::playerStatePath(),
                                     std::string("diamonds: \"1\"\nfinished: \"") + finished + "\"\n"));
    // The same object is loaded again while its door flag is still true from the load above. The
    // "1,2" file has no door line, so load has to clear the flag for the first check to hold.
    ASSERT_EQ(reread.load(AppShell::playerStatePath()), PlayerState::Loaded::READ);
    EXPECT_EQ(reread.isSecretRoomOpen(), open) << finished;
  }
}

TEST_F(BonusMenusTest, ThePlayerLeavingTheOpeningDoorStaysWhereTheyWent) {
  writeState(firstIds(15), "1");
  start();
  press("bonusButton");
  press("secretButton");
  // The short press is needed here: a full settle after it could already have led into the secret
  // room.
  pressDoor();
  ASSERT_TRUE(docAs<DiamondDoorScreen>()->openDoor->enabled());
  escape();
  // Time for the pending entry into the secret room to come due. It must not pull the player away
  // from the bonus menu.
  settle();
  EXPECT_EQ(shell->screen(), Screen::BONUS);
}

TEST_F(BonusMenusTest, APlayerWhoFinishedEveryRoomIsOfferedTheMissingDiamonds) {
  // Every room is finished but 13 of the 15 diamonds are missing, which together bring up the
  // gift.
  writeState("0,3", everyRoom());
  start();
  press("bonusButton");
  press("secretButton");
  ASSERT_EQ(shell->screen(), Screen::DIAMOND_TEASE);
  auto gift = shell->bonusMenus().gift();
  ASSERT_TRUE(gift);
  auto& stage = rt::Runtime::get().stage();
  // A point away from the gift's buttons. The hit has to be the background object itself, or a
  // click there would reach the tease below.
  EXPECT_EQ(stage.hitTest({20, 20}), gift->background.get()) << "the shade takes the tease's clicks";
  click(gift->laterButton);
  EXPECT_FALSE(shell->bonusMenus().gift());
  EXPECT_EQ(shell->screen(), Screen::DIAMOND_TEASE);
  EXPECT_EQ(shownDiamonds(), (std::vector<int>{0, 3}));

  // Turning the gift down is not final: leaving the tease and coming back must offer it again. The
  // same way is taken after Escape.
  press("backButton");
  press("secretButton");
  ASSERT_TRUE(shell->bonusMenus().gift());
  escape();
  EXPECT_FALSE(shell->bonusMenus().gift()) << "Escape closes the offer first";
  EXPECT_EQ(shell->screen(), Screen::DIAMOND_TEASE);

  press("backButton");
  press("secretButton");
  // Taking the gift fills the set and swaps the tease for the door in one step; the file read
  // after stop shows that the diamonds were stored as well.
  click(shell->bonusMenus().gift()->takeButton);
  EXPECT_EQ(shell->screen(), Screen::DIAMOND_DOOR);
  EXPECT_EQ(shownDiamonds().size(), 15u);
  stop();
  PlayerState reread;
  ASSERT_EQ(reread.load(AppShell::playerStatePath()), PlayerState::Loaded::READ);
  EXPECT_EQ(reread.diamondsFound(), 15);
}

TEST_F(BonusMenusTest, NoGiftWhileARoomIsLeftToFinish) {
  // The same two diamonds as in the gift's case, so the unfinished rooms alone make the
  // difference.
  writeState("0,3", "1,2,3");
  start();
  press("bonusButton");
  press("secretButton");
  EXPECT_EQ(shell->screen(), Screen::DIAMOND_TEASE);
  EXPECT_FALSE(shell->bonusMenus().gift());
}

TEST_F(BonusMenusTest, TheWalkthroughsPageThroughEveryRoomAndAddTheSecretRoomOnceItsDoorWasOpened) {
  const auto saved = Publisher::YOUTUBE_IDS;
  // Index 3 is room 4, the first room of the second page, which the presses further down rely on.
  Publisher::YOUTUBE_IDS[3] = "room4video";
  Publisher::YOUTUBE_SPECIAL_ID = "secretvideo";
  for (bool opened : {false, true}) {
    SCOPED_TRACE(opened ? "door opened" : "door closed");
    writeState("", "1,4", opened);
    start();
    press("bonusButton");
    press("walkthroughsButton");
    const auto rooms = AppShell::rooms();
    std::vector<int> seen;
    // The loop has no page limit of its own. It ends on the page whose right button is disabled,
    // and the first assertion stops it if a press fails to turn the page.
    for (int page = 0;; ++page) {
      ASSERT_EQ(shell->bonusMenus().walkthroughPage(), page);
      auto screen = docAs<WalkthroughsScreen>();
      EXPECT_EQ(screen->leftButton->enabled(), page > 0);
      for (const auto& button : shell->levelButtons()) {
        const auto& icons = button->icons_levelCollection;
        // The enabled picture tells which room a slot stands for, index n being room n + 1.
        // Gathered over all pages, these numbers must match the room list with no gap, repeat or
        // change of order.
        for (size_t n = 0; n < icons.size(); ++n)
          if (icons[n]->enabled()) seen.push_back(int(n) + 1);
        // Only rooms 1 and 4 are finished, yet no walkthrough is locked; the finished mark alone
        // depends on progress.
        EXPECT_FALSE(button->lock->enabled());
        EXPECT_EQ(button->finished->enabled(), seen.back() == 1 || seen.back() == 4);
      }
      // The screen carries two sets of buttons, and the opened door decides which one is enabled.
      // The two loops together make sure that the sets never mix.
      for (const auto& normal : {screen->backButton, screen->moreGamesButton})
        EXPECT_EQ(normal->enabled(), !opened) << normal->name();
      for (const auto& special :
           {screen->backButtonSpecial, screen->secretRoomButtonSpecial, screen->moreGamesButtonSpecial})
        EXPECT_EQ(special->enabled(), opened) << special->name();
      EXPECT_FALSE(screen->bonusButton->enabled() || screen->bonusButtonSpecial->enabled());
      if (!screen->rightButton->enabled()) break;
      press("rightButton");
    }
    EXPECT_EQ(seen, rooms);
    // Steps back from the last page to page 1: from page 4, for example, that takes three presses.
    for (int page = shell->bonusMenus().walkthroughPage(); page > 1; --page) press("leftButton");
    press("slot1");  // room 4, the first of page 1
    EXPECT_EQ(shell->screen(), Screen::WALKTHROUGH_VIDEO);
    press("closeButton");
    EXPECT_EQ(shell->bonusMenus().walkthroughPage(), 1) << "back on its page";
    press("slot1");
    press("watchVideoButton");
    EXPECT_EQ(openedUrls().back(), Publisher::videoLink + "room4video");
    if (opened) {
      press("secretRoomButtonSpecial");
      EXPECT_EQ(shell->screen(), Screen::WALKTHROUGH_VIDEO);
      press("watchVideoButton");
      EXPECT_EQ(openedUrls().back(), Publisher::videoLink + "secretvideo");
      press("backButtonSpecial");
      EXPECT_EQ(shell->screen(), Screen::BONUS);
    }
    stop();
    fs::remove_all(storage);
  }
  Publisher::YOUTUBE_IDS = saved;
  Publisher::YOUTUBE_SPECIAL_ID = "-";
}

// A room without a video id offers none; a link the desktop cannot open says so, at
// every click that asks for one.
TEST_F(BonusMenusTest, NoVideoOfferWithoutAnIdAndANoticeWhenALinkCannotBeOpened) {
  const auto saved = Publisher::YOUTUBE_IDS;
  Publisher::YOUTUBE_IDS[1] = "room2video";
  start();
  press("bonusButton");
  press("walkthroughsButton");
  press("slot1");  // room 1: no id
  EXPECT_EQ(shell->screen(), Screen::WALKTHROUGHS);
  EXPECT_EQ(shell->notices()->shownTexts(),
            std::vector<std::string>{"No walkthrough video has been set for this room."});
  // From here on the desktop refuses links, so watching the video has to end in a notice instead.
  static_cast<rt::HeadlessDesktop&>(rt::Runtime::get().desktop()).linksOpen = false;
  press("slot2");
  ASSERT_EQ(shell->screen(), Screen::WALKTHROUGH_VIDEO);
  press("watchVideoButton");
  EXPECT_EQ(shell->screen(), Screen::WALKTHROUGHS);
  const std::string notOpened = "The link could not be opened on this computer.";
  EXPECT_EQ(shell->notices()->shownTexts().back(), notOpened);
  press("backButton");
  // Lets the first notice run out. Otherwise the list below would not show whether the second
  // click gave a notice of its own.
  rt::Runtime::get().advance(ShellNotice::SHOWN_MS);
  press("rateNowButton");
  EXPECT_EQ(shell->notices()->shownTexts(), std::vector<std::string>{notOpened}) << "told again";
  EXPECT_TRUE(openedUrls().empty());
  Publisher::YOUTUBE_IDS = saved;
}

TEST_F(BonusMenusTest, TheDiamondsButtonOfARoomShowsTheTeaseOrTheDoorAndLeadsBackIntoTheRoom) {
  for (int diamonds : {2, 15}) {
    SCOPED_TRACE(std::to_string(diamonds) + " diamonds");
    writeState(firstIds(diamonds), "1");
    start(AppShell::Options{2});
    ASSERT_EQ(shell->screen(), Screen::ROOM);
    // A move in the room before the record is taken, so that a room started afresh on the way back
    // would not match it.
    click(shell->room()->scenes()[1]->object("down"));
    const auto record = replay();
    click(shell->overlay()->buttonDiamonds);
    EXPECT_EQ(shell->screen(), diamonds == 15 ? Screen::DIAMOND_DOOR : Screen::DIAMOND_TEASE);
    press("backButton");
    ASSERT_EQ(shell->screen(), Screen::ROOM);
    EXPECT_EQ(shell->roomNumber(), 2);
    EXPECT_EQ(replay(), record) << "where the player left it";
    stop();
    fs::remove_all(storage);
  }
}

// A list with one featured game, its icon, title and store link, as an icon server holds it.
class MoreGamesFromServerTest : public BonusMenusTest {
 protected:
  // The base goes first, as it prepares the storage and the runtime used below. The configuration
  // file must be in place before a case calls start.
  void SetUp() override {
    BonusMenusTest::SetUp();
    rt::Runtime::get().setHttp(std::make_unique<rt::curl::CurlHttpService>());
    // The server is a setting of the player's own configuration file.
    auto& desktop = static_cast<rt::HeadlessDesktop&>(rt::Runtime::get().desktop());
    desktop.home = storage.string();
    ASSERT_TRUE(rt::Files::writeText(storage.string() + "/.corvel_escape_rc",
                                     "iconServer: \"" + server->base() + "\"\n"));
    const std::string at = "/appscreens/quelmgate2/";
    // The picture links are relative to the folder of the list, while the store link is absolute.
    // The game is listed once in full and then featured by its id.
    server->set(
        at + "MoreGames.xml",
        "<Icons><Version>5</Version><Games><Game Id=\"alpha\"><Icon link=\"alpha/icon.jpg\"/>"
        "<Title link=\"alpha/title.png\" text=\"Alpha\"/><GooglePlay link=\"https://store.example/alpha\"/>"
        "</Game></Games><FeaturedGames><Game>alpha</Game></FeaturedGames></Icons>");
    // Both pictures are PNG data, including the one whose name ends in .jpg.
    server->set(at + "alpha/icon.jpg", png(64, 64));
    server->set(at + "alpha/title.png", png(150, 45));
  }
  static std::string png(int width, int height) {
    auto bytes = rt::Runtime::get().imageCodec().encodePng(rt::BitmapData(width, height, 0xFF3060C0));
    // Built from a pair of iterators, so zero bytes inside the picture don't cut the string short.
    return std::string(bytes.begin(), bytes.end());
  }
  void startSynced() {
    start();
    // The list and pictures arrive over a real connection, so frames are pumped until the sync
    // ends. Pressing on earlier could find no featured game yet.
    ASSERT_TRUE(pumpFramesUntil([] { return !GameIconManager::shared().isSyncing(); }));
  }
  void expectFeatured() {
    press("bonusButton");
    press("moreGamesButton");
    ASSERT_EQ(shell->screen(), Screen::MORE_GAMES);
    auto game = shell->bonusMenus().featuredGame();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->hasOwnTitle());
    auto screen = docAs<MoreGamesScreen>();
    // Exactly one child means the downloaded icon replaced the package's picture and was not laid
    // over it.
    ASSERT_EQ(screen->featuredGameButton_icon->numChildren(), 1);
    EXPECT_EQ(screen->featuredGameButton_icon->getChildAt(0).get(), game->icon.get())
        << "in the package's place";
    EXPECT_EQ(game->icon->width(), MoreGamesScreen::FEATURED_ICON_SIZE);
    EXPECT_EQ(game->title->parent(), screen->featuredGameButton.get());
    press("featuredGameButton");
    EXPECT_EQ(openedUrls().back(), "https://store.example/alpha");
  }

  // Created with the fixture, since SetUp needs its address, and held by pointer so that a case
  // can shut it down midway.
  std::unique_ptr<LocalHttpServer> server = std::make_unique<LocalHttpServer>();
};

TEST_F(MoreGamesFromServerTest, TheFeaturedGameComesFromTheServerAndThenFromTheCacheOffline) {
  startSynced();
  EXPECT_EQ(server->requests().front(), "/appscreens/quelmgate2/MoreGames.xml");
  expectFeatured();
  stop();
  // The shared manager outlives the shell. Without the reset the second run could answer from
  // memory, and the cache on disk would go untested.
  GameIconManager::resetShared();
  server.reset();  // offline from here on

  startSynced();
  expectFeatured();
}

TEST_F(BonusMenusTest, WithoutAFeaturedGameTheButtonKeepsThePackagePictures) {
  start();
  press("bonusButton");
  press("moreGamesButton");
  auto screen = docAs<MoreGamesScreen>();
  EXPECT_FALSE(shell->bonusMenus().featuredGame());
  ASSERT_EQ(screen->featuredGameButton_icon->numChildren(), 1);
  // The one child is still the package's own bitmap, and pressing the button opens no link.
  EXPECT_EQ(screen->featuredGameButton_icon->getChildAt(0)->name(), "bitmap");
  press("featuredGameButton");
  EXPECT_TRUE(openedUrls().empty());
}

// In each language: the words the pictures carry switch with it.
class BonusMenusPictures : public BonusMenusTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void shootHere(const std::string& name) {
    // The words are checked before the picture is taken. Screens pictured with plain shoot skip
    // that check.
    expectWordsIn(GetParam());
    shoot(name + "-" + GetParam());
  }
};

TEST_P(BonusMenusPictures, EveryScreenCanBePictured) {
  const auto saved = Publisher::YOUTUBE_IDS;
  Publisher::YOUTUBE_IDS[0] = "v1";
  // Every room finished with six diamonds brings up the gift, and the opened door brings up the
  // special buttons pressed below.
  writeState("0,1,2,5,8,13", everyRoom(), true);
  loadEveryLanguage();
  // Set before start, because the shell takes its language from the device when it starts.
  deviceSpeaks(GetParam());
  start();
  shootHere("cover-bonus");
  press("bonusButton");
  shoot(std::string("bonus-") + GetParam());
  press("walkthroughsButton");
  shootHere("walkthroughs");
  press("slot1");
  shoot(std::string("walkthroughVideo-") + GetParam());
  press("closeButton");
  press("moreGamesButtonSpecial");
  shoot(std::string("moreGames-") + GetParam());
  press("backButton");
  press("backButtonSpecial");
  press("secretButton");
  shoot(std::string("diamondGift-") + GetParam());
  click(shell->bonusMenus().gift()->laterButton);
  shoot(std::string("diamondTease-") + GetParam());
  press("backButton");
  // Declining closed the gift, so the tease is entered a second time to take it and reach the
  // door.
  press("secretButton");
  click(shell->bonusMenus().gift()->takeButton);
  shootHere("diamondDoor");
  // The short press leaves the door open on the stage for the picture, before the secret room
  // replaces it.
  pressDoor();
  shoot(std::string("diamondDoorOpen-") + GetParam());
  Publisher::YOUTUBE_IDS = saved;
}

INSTANTIATE_TEST_SUITE_P(Languages, BonusMenusPictures, ::testing::ValuesIn(SHIPPED_LANGUAGES));

}  // namespace
