// The in-room help through the overlay's buttons: a coin buys the next step and is
// taken only once it shows, the counters follow, a paid step outlives the room's
// restore, and without coins or steps the notices and the voucher popup take over.
#include "ShellFixture.h"
#include "billing/GameDispatcher.h"
#include "billing/GameEvent.h"
#include "core/Configuration.h"
#include "escapes/Game.h"
#include "escapes/Room.h"
#include "escapes/objects/OverlayView.h"
#include "language/Language.h"
#include "newCapability/Exchange.h"
#include "newCapability/FreeTip.h"
#include "newCapability/GameAdvice.h"
#include "newCapability/TipBox.h"
#include "newCapability/ViewBox.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/curl/CurlHttpService.h"
#include "runtime/sdl/SdlImageCodec.h"
#include "runtime/sdl/SdlRasterizer.h"
#include "screens/CoverScreen.h"
#include "shell/AppShell.h"
#include "shell/HelpFlow.h"
#include "shell/ShellNotice.h"
#include "support/LocalHttpServer.h"

using namespace qg;
using qg::test::ShellFixture;

namespace {

// These tests drive the room's help from outside: they start a shell on a room, click the
// overlay's help or answers button, and read the outcome from the open popup, the two counter
// texts, the player state and Game's answer state. In that state 0 is a step still hidden, 1 a
// revealed one and -1 one that was done unrevealed. SetUp gives a new player two coins, so a test
// that needs none sets the number again before its start. A stop followed by a start is a second
// run over the same stored files.
class HelpFlowTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Configuration::startTipCoins = 2;
  }
  // Opens the shell straight in a room, without passing the menus, so the overlay and its buttons
  // exist before the first click.
  void start(int room) {
    put(AppShell::Options{room});
    settle();
    ASSERT_TRUE(shell->room());
  }
  void help() { click(shell->overlay()->buttonHelp); }
  void answers() { click(shell->overlay()->answers); }
  // Null when no popup is held, when the held one is already closed, and when the open one is of
  // another type, so a false result says only that no T shows. The pointer is not owned: look it
  // up again once a click may have closed the popup.
  template <class T>
  T* popup() const {
    auto* open = shell->help()->popup();
    return open && open->isOpen() ? dynamic_cast<T*>(open) : nullptr;
  }
  // The first text is the coins left, on the help button; the second is the number of revealed
  // steps, on the answers button.
  std::pair<std::string, std::string> counters() const {
    return {shell->overlay()->buttonHelp_text->text(), shell->overlay()->answers_text->text()};
  }
};

TEST_F(HelpFlowTest, ACoinBuysTheNextStepAndThePaidStepsOutliveTheRoomsRestore) {
  start(2);
  EXPECT_EQ(shell->playerState().tipCoins, 2) << "a new player's coins come from the settings";
  EXPECT_EQ(counters(), (std::pair<std::string, std::string>{"2", "0"}));
  help();
  auto* tip = popup<TipBox>();
  ASSERT_TRUE(tip);
  // revealed() is the step's index, not a count: the first purchase shows step 0 while the answers
  // counter already reads 1.
  EXPECT_EQ(tip->revealed(), 0u);
  EXPECT_EQ(counters(), (std::pair<std::string, std::string>{"1", "1"}));
  click(tip->box()._close_01, tip->box()._close_01.get());
  EXPECT_FALSE(popup<TipBox>());
  help();
  EXPECT_EQ(popup<TipBox>()->revealed(), 1u);
  EXPECT_EQ(counters(), (std::pair<std::string, std::string>{"0", "2"}));
  stop();

  // The new run finds zero coins stored. That is not the same as no coins stored, so the start
  // setting of 2 must not fill the purse again.
  start(2);
  EXPECT_EQ(Game::getCurAnswerState()[0], 1);
  EXPECT_EQ(Game::getCurAnswerState()[1], 1);
  // The third step was never paid for; a restore that revealed too much would show here.
  EXPECT_EQ(Game::getCurAnswerState()[2], 0);
  EXPECT_EQ(shell->playerState().tipCoins, 0);
  EXPECT_EQ(counters(), (std::pair<std::string, std::string>{"0", "2"}));
  answers();
  auto* view = popup<ViewBox>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->pageCount(), 2);
  EXPECT_EQ(view->box()._box__PNG_icon->_itemName, "LV2_2");
}

// A paid step the player then did is done on the replay before the paid steps come
// back: it is still counted and listed, as the player's state holds it.
TEST_F(HelpFlowTest, APaidStepThatWasThenDoneStaysCountedAfterTheRestore) {
  start(2);
  help();
  click(popup<TipBox>()->box()._close_01, popup<TipBox>()->box()._close_01.get());
  help();
  ASSERT_EQ(counters(), (std::pair<std::string, std::string>{"0", "2"}));
  click(popup<TipBox>()->box()._close_01, popup<TipBox>()->box()._close_01.get());
  // Gives null for a name no scene has, and the clicks below use the result at once, so the names
  // must match exactly.
  auto scene = [&](const std::string& name) {
    for (const auto& s : shell->room()->scenes())
      if (s->name() == name) return s;
    return DocumentPtr();
  };
  click(scene("Room2Main")->object("down"));
  click(scene("Room2Down")->object("scope"));
  ASSERT_EQ(Game::getCurAnswerState()[0], 1) << "revealed, then done";
  stop();

  start(2);
  // The replay repeats the clicks while step 0 is still hidden, which marks it -1, and the paid
  // reveal that follows leaves that mark alone.
  EXPECT_EQ(Game::getCurAnswerState()[0], -1) << "the replay did it before the paid steps came back";
  // Counting only the entries that equal 1 would miss step 0, which is now -1, and give 1 instead
  // of 2.
  EXPECT_EQ(counters(), (std::pair<std::string, std::string>{"0", "2"}));
  answers();
  auto* view = popup<ViewBox>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->pageCount(), 2);
}

TEST_F(HelpFlowTest, WithoutCoinsTheAdviceLeadsToTheVoucherPopupAndNoStepIsRevealed) {
  // Must come before start, where a new player receives the coins.
  Configuration::startTipCoins = 0;
  start(2);
  // A copy, because const auto drops a reference; otherwise the later comparison could set the
  // state against itself.
  const auto before = Game::getCurAnswerState();
  help();
  ASSERT_TRUE(popup<GameAdvice>());
  // Nothing is clicked here: the advice gives way by itself once enough time has passed.
  settle(40);
  EXPECT_TRUE(popup<Exchange>()) << "the advice gives way to the voucher popup";
  EXPECT_EQ(Game::getCurAnswerState(), before);
  EXPECT_EQ(shell->playerState().tipCoins, 0);
  // A grant announced on the bus shows on the counter at once.
  const_cast<PlayerState&>(shell->playerState()).tipCoins = 5;
  // The coins were written past the shell, so this event is what tells the counter to read them
  // again.
  GameEvent changed(GameEvent::FLUSH_TIPS_NUM);
  GameDispatcher::dispatcher().dispatchEvent(changed);
  EXPECT_EQ(counters().first, "5");
  rt::Runtime::get().stage().keyDown(rt::Key::ESCAPE);
  EXPECT_FALSE(popup<Exchange>()) << "Escape closes the popup first";
  EXPECT_EQ(shell->screen(), AppShell::Screen::ROOM);
}

// The player presses Send five times and Enter once while the code is out: the server
// hears it once, and the counter, the coins held and the file all say the one grant.
TEST_F(HelpFlowTest, RepeatedSendsOfACodeGrantItOnceAndTheCounterShowsTheCoinsHeld) {
  LocalHttpServer server{LocalHttpServer::Scheme::HTTPS};
  server.set(Exchange::PATH, R"({"result":true,"coins":5})");
  // The code travels through a real HTTPS client to the local server, so the client has to trust
  // that server's own certificate and be given the port it listens on.
  rt::Runtime::get().setHttp(std::make_unique<rt::curl::CurlHttpService>());
  Configuration::httpTrustedCertificates = server.certificateFile();
  Configuration::voucherHost = "127.0.0.1";
  Configuration::voucherPort = server.port();
  Configuration::startTipCoins = 0;
  start(2);
  help();
  settle(40);
  auto* exchange = popup<Exchange>();
  ASSERT_TRUE(exchange);
  exchange->screen().inputTxt->setText("abc123");
  auto& stage = rt::Runtime::get().stage();
  // Taken once, in stage coordinates, so all five presses land on the same point whatever the
  // popup does to its button meanwhile.
  const auto send = exchange->screen()._Exchange5_bg->getBounds(&stage);
  // No frame is pumped between the presses, so the later ones arrive while the first request is
  // still out.
  for (int i = 0; i < 5; ++i) {
    stage.mouseDown(send.x + send.width / 2, send.y + send.height / 2);
    stage.mouseUp(send.x + send.width / 2, send.y + send.height / 2);
  }
  stage.keyDown(rt::Key::ENTER);
  // An empty queue only says that the request has ended; the settle after it lets the result reach
  // the texts.
  ASSERT_TRUE(pumpFramesUntil([] { return rt::Runtime::get().http().pending() == 0; }));
  settle();
  EXPECT_EQ(server.requests().size(), 1u);
  // The player began with 0, so a code granted twice would read 10 here.
  EXPECT_EQ(shell->playerState().tipCoins, 5);
  EXPECT_EQ(counters().first, "5");
  EXPECT_EQ(exchange->screen().numTxt->text(), "5");
  auto saved = rt::Files::readText(AppShell::playerStatePath());
  ASSERT_TRUE(saved);
  // The closing quote belongs to the search, so a longer number such as 50 does not match.
  EXPECT_NE(saved->find("coins: \"5\""), std::string::npos) << *saved;
}

TEST_F(HelpFlowTest, WithNothingToRevealOrToShowTheFreeTipNoticesTakeOverAndNoCoinIsTaken) {
  start(3);
  // Reveals every step directly in Game, which costs nothing, so the two coins checked below show
  // that the help press took none either.
  for (unsigned i = 0; i < Game::getCurAnswerState().size(); ++i) Game::getAnswer(i);
  help();
  auto notice = FreeTip::_init.lock();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->screen()._game_font1->enabled());
  EXPECT_FALSE(shell->help()->popup());
  EXPECT_EQ(shell->playerState().tipCoins, 2);
  // FreeTip::_init is a weak pointer: while the test holds its own reference the notice cannot
  // expire.
  notice.reset();
  settle(130);
  EXPECT_TRUE(FreeTip::_init.expired());
  stop();

  // The reveals above did not go through the shell and were not stored, so this run begins with
  // every step hidden.
  start(3);
  answers();
  notice = FreeTip::_init.lock();
  ASSERT_TRUE(notice) << "no step revealed yet: never an empty viewer";
  EXPECT_TRUE(notice->screen()._game_font2->enabled());
  EXPECT_FALSE(popup<ViewBox>());
  answers();
  EXPECT_EQ(FreeTip::_init.lock(), notice) << "one notice at a time";
  click(shell->overlay()->buttonMenu);
  // The reference held by the test keeps the object alive, so its cleared view can still be looked
  // at after the room is gone.
  EXPECT_FALSE(notice->_view) << "leaving the room takes its notice away";
}

// The tutorial has no steps to reveal: its help is the companion, and both buttons say so
// as often as they are pressed, never "No step left".
TEST_F(HelpFlowTest, InTheTutorialHelpAndAnswersPointToTheCompanion) {
  start(1);
  ASSERT_TRUE(Game::getCurAnswerState().empty());
  const auto& language = Language::shared();
  // The text expected is the language's line, or the key itself where the language has none.
  const std::vector<std::string> told{language.lineExists(HelpFlow::NOTICE_NO_STEPS)
                                          ? language.getText(HelpFlow::NOTICE_NO_STEPS)
                                          : HelpFlow::NOTICE_NO_STEPS};
  help();
  // An empty list of steps must not pass for a list that is wholly revealed, which would bring up
  // the FreeTip notice.
  EXPECT_TRUE(FreeTip::_init.expired());
  EXPECT_FALSE(shell->help()->popup());
  EXPECT_EQ(shell->notices()->shownTexts(), told);
  help();
  answers();
  EXPECT_EQ(shell->notices()->shownTexts().size(), 1u) << "not twice while it shows";
  // Turns milliseconds into settle steps, ten to one, with ten to spare: 3000 ms would make 310
  // steps.
  settle(int(ShellNotice::SHOWN_MS / 10) + 10);
  EXPECT_TRUE(shell->notices()->shownTexts().empty());
  answers();
  EXPECT_EQ(shell->notices()->shownTexts(), told) << "told again when asked again";
  EXPECT_TRUE(FreeTip::_init.expired());
  EXPECT_EQ(shell->playerState().tipCoins, 2);
}

TEST_F(HelpFlowTest, EachFreeTipNoticeLiesWhollyOnTheScreenUnderItsButton) {
  struct Case {
    bool help;  // every step revealed already; none revealed yet
  };
  for (const auto& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.help ? "help" : "answers");
    start(3);
    if (c.help)
      for (unsigned i = 0; i < Game::getCurAnswerState().size(); ++i) Game::getAnswer(i);
    c.help ? help() : answers();
    auto notice = FreeTip::_init.lock();
    ASSERT_TRUE(notice);
    auto& stage = rt::Runtime::get().stage();
    const auto& picture = c.help ? notice->screen()._game_font1 : notice->screen()._game_font2;
    const auto& button = c.help ? shell->overlay()->buttonHelp : shell->overlay()->answers;
    const auto r = picture->getBounds(&stage);
    const auto under = button->getBounds(&stage);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, stage.stageWidth());
    EXPECT_LE(r.y + r.height, stage.stageHeight());
    // The picture may begin left of its button but not right of it, and must start at or below its
    // lower edge: a button at y 10 with height 50 asks for y 60 or more.
    EXPECT_LE(r.x, under.x);
    EXPECT_GE(r.y, under.y + under.height);
    notice.reset();
    stop();
    // The pointer is static and outlives the shell; clearing it keeps the first case's notice from
    // being taken for the second's.
    FreeTip::_init.reset();
  }
}

TEST_F(HelpFlowTest, TheCoversMoneyBagOpensTheVoucherPopupAndBackspaceThereOnlyEdits) {
  // Built without options, so the shell comes up on the cover and not in a room.
  shell = std::make_shared<AppShell>();
  rt::Runtime::get().stage().addChild(shell);
  settle();
  auto cover = std::dynamic_pointer_cast<CoverScreen>(shell->screenDocument());
  ASSERT_TRUE(cover);
  click(cover->bagDollar_background, cover->bagDollar.get());
  auto* exchange = popup<Exchange>();
  ASSERT_TRUE(exchange);
  auto& stage = rt::Runtime::get().stage();
  EXPECT_EQ(stage.focus(), exchange->screen().inputTxt) << "ready to type into";
  exchange->screen().inputTxt->insertText("abc");
  // With the focus in the text field Back belongs to the typing, so neither the popup nor the
  // cover may react to it.
  stage.keyDown(rt::Key::BACK);
  EXPECT_TRUE(popup<Exchange>());
  EXPECT_EQ(shell->screen(), AppShell::Screen::COVER);
  stage.keyDown(rt::Key::ESCAPE);
  EXPECT_FALSE(popup<Exchange>());
  EXPECT_EQ(shell->screen(), AppShell::Screen::COVER);
}

// Pictures of every popup in each language, drawn as the window shows them, for a
// person to look at.
class HelpFlowPictures : public HelpFlowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Each shot in the language, whose words are the only ones that show.
  void shootHere(const std::string& name) {
    expectWordsIn(GetParam());
    shoot(name + "-" + GetParam());
  }
  void startIn(int room) {
    deviceSpeaks(GetParam());
    start(room);
  }
};

TEST_P(HelpFlowPictures, EveryPopupCanBePictured) {
  loadEveryLanguage();
  startIn(2);
  help();
  shootHere("popupTip");
  click(popup<TipBox>()->box()._close_01, popup<TipBox>()->box()._close_01.get());
  help();
  click(popup<TipBox>()->box()._close_01, popup<TipBox>()->box()._close_01.get());
  answers();
  shootHere("popupAnswers");
  click(popup<ViewBox>()->box()._close_01, popup<ViewBox>()->box()._close_01.get());
  // Both coins went on the two tips above, so this press brings the advice.
  help();
  // A short wait, to catch the advice before it gives way; the longer one below lets the voucher
  // popup take its place.
  settle(4);
  shootHere("popupAdvice");
  settle(40);
  shootHere("popupVoucher");
  auto* exchange = popup<Exchange>();
  exchange->screen().inputTxt->setText("abc");
  click(exchange->screen()._Exchange5_bg, exchange->screen()._Exchange5.get());
  shootHere("popupVoucherRefused");
  // No server grants a code here, so the granted look is set by hand: the refusal is hidden, the
  // finish part shown and a number filled in.
  exchange->screen().message->changeEnabledState(false, false);
  exchange->screen().finish->changeEnabledState(true, false);
  exchange->screen().numTxt->setText("15");
  shootHere("popupVoucherGranted");
  rt::Runtime::get().stage().keyDown(rt::Key::ESCAPE);
  stop();
  startIn(3);
  for (unsigned i = 0; i < Game::getCurAnswerState().size(); ++i) Game::getAnswer(i);
  help();
  shootHere("noticeFreeTipHelp");
  stop();
  startIn(3);
  answers();
  shootHere("noticeFreeTipAnswers");
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpFlowPictures, ::testing::ValuesIn(test::SHIPPED_LANGUAGES));

}  // namespace
