// The voucher popup against a local https server: what each reply does to the coins,
// the bus and the panels, the request it sends, and a reply that outlives its popup.
#include <gtest/gtest.h>

#include <optional>

#include "PopupFixture.h"
#include "billing/GameDispatcher.h"
#include "billing/GameEvent.h"
#include "newCapability/Exchange.h"
#include "runtime/curl/CurlHttpService.h"
#include "support/LocalHttpServer.h"

using namespace qg;

namespace {

// Holds every request until the test answers it: a code that is with the server for as
// long as the test needs.
class HeldHttpService : public rt::HttpService {
 public:
  rt::HttpRequestId get(const rt::HttpRequest& request, Callback onDone) override {
    held.push_back({request, std::move(onDone)});
    // The id is the new count, so the first request gets 1 and no id is 0.
    return held.size();
  }
  void cancel(rt::HttpRequestId) override {}
  void poll() override {}
  // Cancelled requests still count here, since cancel does nothing: two held and one answered
  // leave one pending, whoever lost interest.
  size_t pending() const override { return held.size() - answered; }
  // Answers the oldest open request with status 200 and the given body. With no open request left,
  // at() throws, which ends the test as a failure.
  void answer(const std::string& body) {
    rt::HttpReply reply;
    reply.ok = true;
    reply.status = 200;
    reply.body.assign(body.begin(), body.end());
    // The callback is copied out and the counter raised before the call. So the callback already
    // sees the request as no longer pending, and a new get() from inside it may grow the vector
    // without pulling the running callback away.
    auto onDone = held.at(answered++).onDone;
    onDone(reply);
  }

  struct Held {
    rt::HttpRequest request;
    Callback onDone;
  };
  // Answered requests stay in the list, so its size is the number of sends so far, which the tests
  // compare.
  std::vector<Held> held;
  size_t answered = 0;
};

// Runs the popup with a real https exchange by default; tests that need a reply held back swap the
// service for HeldHttpService. The wallet's starting coins are set by the tests themselves.
class ExchangeTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    package = menuArt();
    // The service must be in place before the next line, which gives the local server's
    // certificate to whichever service is installed. Without that certificate the https requests
    // could not be verified.
    runtime().setHttp(std::make_unique<rt::curl::CurlHttpService>());
    runtime().http().setTrustedCertificates(server.certificateFile());
    Configuration::voucherHost = "127.0.0.1";
    Configuration::voucherPort = server.port();
    // The time-out row below has to wait for this limit, so it is kept at one second.
    Configuration::voucherTimeoutSeconds = 1;
    flushes = 0;
    // The listener captures this fixture, while the dispatcher is reached statically and is not
    // owned by it. TearDown therefore removes the listener, or a later event could call into a
    // destroyed test.
    listener = GameDispatcher::dispatcher().addEventListener(GameEvent::FLUSH_TIPS_NUM, [this](rt::Event& e) {
      ++flushes;
      EXPECT_FALSE(static_cast<GameEvent&>(e).value.has_value()) << "listeners read the count themselves";
    });
  }
  void TearDown() override {
    GameDispatcher::dispatcher().removeEventListener(listener);
    PopupFixture::TearDown();
  }
  // Types the code and sends it; waits for the server to have answered and the game to
  // have read the reply.
  void sendCode(Exchange& exchange, const std::string& code) {
    exchange.screen().inputTxt->setText(code);
    // Taken before the click, so that growth past it means this send and not an earlier one.
    const size_t asked = server.received().size();
    clickAt(*exchange.screen()._Exchange5_bg);
    // Both conditions are needed: the server records a request before the game has read the reply.
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(
        pumpFramesUntil([&] { return server.received().size() > asked && runtime().http().pending() == 0; }));
  }
  enum class Shows { ENTRY, REFUSAL, SUCCESS };
  // Reads the state from the panels' own enabled flags. Success and refusal each need their panel
  // on, the other off and the entry not fully on; everything else is taken as the entry. A mixed
  // state is reported as a test failure but still returns ENTRY.
  static Shows shows(const Exchange& exchange) {
    auto& s = exchange.screen();
    const bool entry = s._Exchange1->enabled() && s._Exchange5->enabled() && s._Exchange_close->enabled() &&
                       s.inputTxt->visible();
    if (s.finish->enabled() && !entry && !s.message->enabled()) return Shows::SUCCESS;
    if (s.message->enabled() && !entry && !s.finish->enabled()) return Shows::REFUSAL;
    EXPECT_TRUE(entry && !s.message->enabled() && !s.finish->enabled()) << "one state at a time";
    return Shows::ENTRY;
  }

  // The line above the code entry.
  static std::string promptOf(const Exchange& exchange) {
    auto& box = *exchange.screen().prompt;
    // Anything but exactly one child gives an empty text. The cast below is unchecked and relies
    // on that child being a text field.
    if (box.numChildren() != 1) return "";
    return std::static_pointer_cast<rt::TextField>(box.getChildAt(0))->text();
  }

  // Built with the fixture, before SetUp reads its port and certificate. Each test has a server of
  // its own, so received() starts empty.
  LocalHttpServer server{LocalHttpServer::Scheme::HTTPS};
  rt::ListenerId listener = 0;
  int flushes = 0;
};

// Each row gives the server one reply and sends the same code through a new popup. A row is judged
// by the panel shown, the coins added, the number of flush events and the notices told. A grant of
// 0 still counts as a success and is announced, which sets it apart from the rows that change
// nothing. The cap is inclusive: 100 is granted and 101 is not.
TEST_F(ExchangeTest, EveryReplyGrantsOnlyAWholeNumberOfCoinsUpToTheCapAndEveryOtherChangesNothing) {
  struct Case {
    const char* what;
    LocalHttpServer::Route reply;
    Shows shows;
    int coinsAdded;
    bool announced;
  };
  const std::string path = Exchange::PATH;
  const Case cases[] = {
      {"granted", {200, R"({"result":true,"coins":15})"}, Shows::SUCCESS, 15, true},
      {"granted with a result of its own", {200, R"({"result":"ok","coins":2})"}, Shows::SUCCESS, 2, true},
      {"no result counts as granted", {200, R"({"coins":4})"}, Shows::SUCCESS, 4, true},
      {"granted up to the cap", {200, R"({"coins":100})"}, Shows::SUCCESS, 100, true},
      {"granted nothing", {200, R"({"result":1,"coins":0})"}, Shows::SUCCESS, 0, true},
      {"refused", {200, R"({"result":false})"}, Shows::REFUSAL, 0, false},
      {"refused as 0", {200, R"({"result":0,"coins":5})"}, Shows::REFUSAL, 0, false},
      {"refused as \"0\"", {200, R"({"result":"0","coins":5})"}, Shows::REFUSAL, 0, false},
      {"refused as empty", {200, R"({"result":"","coins":5})"}, Shows::REFUSAL, 0, false},
      {"coins as a number in text", {200, R"({"result":true,"coins":"15"})"}, Shows::SUCCESS, 15, true},
      // Neither a grant nor a refusal: the server is at fault, not the player's code.
      {"negative coins", {200, R"({"result":true,"coins":-3})"}, Shows::ENTRY, 0, false},
      {"a fraction of a coin", {200, R"({"result":true,"coins":1.5})"}, Shows::ENTRY, 0, false},
      {"past the cap", {200, R"({"result":true,"coins":101})"}, Shows::ENTRY, 0, false},
      {"huge", {200, R"({"result":true,"coins":1e300})"}, Shows::ENTRY, 0, false},
      {"coins as a text that is no number",
       {200, R"({"result":true,"coins":"15 coins"})"},
       Shows::ENTRY,
       0,
       false},
      {"no coins", {200, R"({"result":true})"}, Shows::ENTRY, 0, false},
      {"not JSON", {200, "<html>busy</html>"}, Shows::ENTRY, 0, false},
      {"JSON but no object", {200, "[1,2]"}, Shows::ENTRY, 0, false},
      {"a server error", {500, R"({"coins":9})"}, Shows::ENTRY, 0, false},
      {"time-out", {200, "", "", true}, Shows::ENTRY, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.set(path, c.reply);
    // Starting from 3 shows that coins are added and not set: a grant of 15 must end at 18.
    wallet->coins = 3;
    flushes = 0;
    // Notices pile up in the fixture, so without this a failed row would also see the notices of
    // the rows before it.
    told.clear();
    // Built inside the loop, so the popup of one row is gone before the next row sets its reply.
    Exchange exchange(*this);
    sendCode(exchange, "abc123");
    EXPECT_EQ(shows(exchange), c.shows);
    EXPECT_EQ(wallet->coins, 3 + c.coinsAdded);
    EXPECT_EQ(flushes, c.announced ? 1 : 0);
    if (c.shows == Shows::SUCCESS) {
      EXPECT_EQ(exchange.screen().numTxt->text(), std::to_string(c.coinsAdded));
    }
    if (c.shows == Shows::ENTRY) {
      EXPECT_EQ(told, std::vector<std::string>{Exchange::NOTICE_FAILED});
      EXPECT_EQ(exchange.screen().inputTxt->text(), "abc123") << "the player may send again";
    }
    // The wallet is told of a voucher worth nothing only in the row that grants 0; the refusals
    // and failures, which also add 0, must not tell it. The counter is reset afterwards for the
    // next row.
    EXPECT_EQ(wallet->zeroVouchers, std::string(c.what) == "granted nothing" ? 1 : 0);
    wallet->zeroVouchers = 0;
    EXPECT_FALSE(rt::Log::contains("abc123")) << "the code is never logged";
  }
  // This is the request of the time-out row, recorded by the server although the game gave up on
  // it. All rows send the same code, so it stands for the others too.
  const auto sent = server.received().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, path);
  EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(sent.body, "code=abc123");
}

// The codes tried have 5, 7, 10 and 0 characters, on both sides of the six that the other tests
// send.
TEST_F(ExchangeTest, ACodeOfAnotherLengthIsRefusedUnsentAndTheRefusalLeadsBackToAnEmptyEntry) {
  server.set(Exchange::PATH, R"({"coins":1})");
  Exchange exchange(*this);
  for (const char* code : {"abc12", "abc1234", "abcdefghij", ""}) {
    SCOPED_TRACE(code);
    exchange.screen().inputTxt->setText(code);
    clickAt(*exchange.screen()._Exchange5_bg);
    EXPECT_EQ(shows(exchange), Shows::REFUSAL);
    // The click is aimed at the entry's panel, but the refusal lies above it and takes the click,
    // which leads back to the entry.
    clickAt(*exchange.screen()._Exchange1);  // anywhere
    EXPECT_EQ(shows(exchange), Shows::ENTRY);
    EXPECT_EQ(exchange.screen().inputTxt->text(), "");
  }
  // Checking both sides rules out a request still on its way as well as one that has arrived.
  EXPECT_EQ(runtime().http().pending(), 0u);
  EXPECT_TRUE(server.received().empty());
  clickAt(*exchange.screen().close_area);
  EXPECT_FALSE(exchange.isOpen());
}

// Three codes are sent, each worth 7. The first outlives its popup and takes the coins from 1 to
// 8, the second is an ordinary grant and makes 15, and the third finds no wallet.
TEST_F(ExchangeTest, AGrantThatComesAfterThePopupWentStillAddsItsCoinsAndTouchesNoView) {
  server.set(Exchange::PATH, R"({"result":true,"coins":7})");
  wallet->coins = 1;
  {
    Exchange exchange(*this);
    exchange.screen().inputTxt->setText("late01");
    clickAt(*exchange.screen()._Exchange5_bg);
    EXPECT_EQ(runtime().http().pending(), 1u);
  }  // closed and gone before the reply is read
  ASSERT_TRUE(pumpFramesUntil([&] { return runtime().http().pending() == 0; }));
  EXPECT_EQ(wallet->coins, 8);
  EXPECT_EQ(flushes, 1);
  // The late reply must not bring back a view, so the layer is as empty as the closed popup left
  // it.
  EXPECT_EQ(layer->numChildren(), 0);

  Exchange closed(*this);
  sendCode(closed, "late02");
  // A click on the success panel closes the whole popup, unlike one on the refusal, which returns
  // to the entry.
  clickAt(*closed.screen().finish_bg);
  EXPECT_FALSE(closed.isOpen());
  EXPECT_EQ(wallet->coins, 15);

  // The shell let its coins go (it is shutting down): nothing is added anywhere.
  Exchange orphan(*this);
  orphan.screen().inputTxt->setText("late03");
  clickAt(*orphan.screen()._Exchange5_bg);
  // Popups get the wallet only as a weak pointer, so dropping the fixture's pointer while the
  // request is out makes it expire before the reply is read.
  wallet.reset();
  ASSERT_TRUE(pumpFramesUntil([&] { return runtime().http().pending() == 0; }));
  // Still the two announcements of the first two grants: without a wallet there is no flush event
  // either.
  EXPECT_EQ(flushes, 2);
}

// Five Sends, Enter, and a second popup while the first code is out: one request, one
// grant of 5, and the popup that shows it says 5.
TEST_F(ExchangeTest, OneCodeIsWithTheServerAtATimeSoAGrantAddsItsCoinsOnce) {
  auto held = std::make_unique<HeldHttpService>();
  // Taken before the move. The object itself stays where it is when its ownership passes to the
  // runtime, so the reference remains good until another service is installed.
  auto& http = *held;
  runtime().setHttp(std::move(held));
  wallet->coins = 3;
  auto first = std::make_unique<Exchange>(*this);
  EXPECT_EQ(promptOf(*first), Exchange::LINE_PROMPT);
  first->screen().inputTxt->setText("abc123");
  for (int i = 0; i < 5; ++i) clickAt(*first->screen()._Exchange5_bg);
  stage().keyDown(rt::Key::ENTER);
  ASSERT_EQ(http.held.size(), 1u);
  // Whether a code is out is asked of the class and not of a popup, which is how a second popup
  // can know of the first one's request.
  EXPECT_TRUE(Exchange::checking());
  EXPECT_EQ(promptOf(*first), Exchange::LINE_CHECKING);
  EXPECT_FALSE(first->screen()._Exchange5->mouseEnabled()) << "Send is off while the code is out";
  // Switching Send off clears mouseEnabled and not enabled, so the screen still counts as the
  // entry.
  EXPECT_EQ(shows(*first), Shows::ENTRY);

  // Closing does not call the request back: the code stays out and its answer is still awaited.
  first->closePopup();
  Exchange second(*this);
  EXPECT_EQ(promptOf(second), Exchange::LINE_CHECKING) << "a second popup knows the code is out";
  second.screen().inputTxt->setText("abc123");
  // A direct call and the Enter key both go round the disabled button, so the send itself has to
  // refuse while a code is out.
  second.send();
  stage().keyDown(rt::Key::ENTER);
  EXPECT_EQ(http.held.size(), 1u);

  // The first popup sent the code but is closed, so the second one shows the result. The coins go
  // from 3 to 8 with a single flush event.
  http.answer(R"({"result":true,"coins":5})");
  EXPECT_FALSE(Exchange::checking());
  EXPECT_EQ(wallet->coins, 8);
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(shows(second), Shows::SUCCESS);
  EXPECT_EQ(second.screen().numTxt->text(), "5");
  EXPECT_TRUE(told.empty());
}

TEST_F(ExchangeTest, EnterSendsAndTheEntryKeepsItsFocusThroughSendsAndRefusals) {
  auto held = std::make_unique<HeldHttpService>();
  auto& http = *held;
  runtime().setHttp(std::move(held));
  Exchange exchange(*this);
  auto& s = exchange.screen();
  EXPECT_EQ(stage().focus(), s.inputTxt);
  s.inputTxt->setText("abc12");
  stage().keyDown(rt::Key::ENTER);
  EXPECT_EQ(shows(exchange), Shows::REFUSAL);
  // The field still holds the five-character code. Enter must neither send it nor dismiss the
  // refusal.
  stage().keyDown(rt::Key::ENTER);
  EXPECT_EQ(shows(exchange), Shows::REFUSAL) << "Enter sends only from the entry";
  clickAt(*s.message_bg);
  EXPECT_EQ(shows(exchange), Shows::ENTRY);
  EXPECT_EQ(stage().focus(), s.inputTxt) << "back to typing after the refusal";

  s.inputTxt->setText("abc123");
  clickAt(*s._Exchange5_bg);
  EXPECT_EQ(stage().focus(), s.inputTxt) << "pressing Send leaves the entry ready";
  http.answer(R"({"result":0})");
  EXPECT_EQ(shows(exchange), Shows::REFUSAL);
  clickAt(*s.message_bg);
  // The entry is empty after a refusal, so the code has to be put in again.
  s.inputTxt->setText("abc123");
  stage().keyDown(rt::Key::ENTER);
  // One request came from the Send click and one from Enter; the five-character code never became
  // one.
  ASSERT_EQ(http.held.size(), 2u);
  EXPECT_EQ(http.held.back().request.form, (rt::HttpRequest::Form{{"code", "abc123"}}));
  // The body is no JSON, so this ends as a failure with a notice and not as a refusal, and the
  // entry stays in use.
  http.answer("busy");
  EXPECT_EQ(told, std::vector<std::string>{Exchange::NOTICE_FAILED});
  EXPECT_EQ(stage().focus(), s.inputTxt);
}

TEST_F(ExchangeTest, TheServerIsReachedOverHttpsUnlessPlainHttpIsChosenByName) {
  const struct {
    const char* scheme;
    const char* url;
    bool inClear;
  } cases[] = {
      {"https", "https://", false},
      {"http", "http://", true},
      {"ftp", "https://", false},
      {"", "https://", false},
  };
  // Only the exact name "http" selects plain HTTP. An unknown scheme such as "ftp" and an empty
  // one both fall back to https. The fixture's TearDown puts the configuration back.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    Configuration::voucherScheme = c.scheme;
    const std::string url = Exchange::url();
    EXPECT_TRUE(url.starts_with(c.url)) << url;
  }
  // A server that speaks only HTTP, and the log saying what that means.
  LocalHttpServer plain;
  plain.set(Exchange::PATH, R"({"coins":2})");
  Configuration::voucherScheme = "http";
  // Points the game at the second server, since the fixture's own speaks https.
  Configuration::voucherPort = plain.port();
  wallet->coins = 0;
  Exchange exchange(*this);
  exchange.screen().inputTxt->setText("abc123");
  clickAt(*exchange.screen()._Exchange5_bg);
  ASSERT_TRUE(pumpFramesUntil([&] { return runtime().http().pending() == 0; }));
  EXPECT_EQ(wallet->coins, 2);
  // The warning about the plain connection must be logged, while the code it concerns must not be.
  EXPECT_TRUE(rt::Log::contains("travels in clear"));
  EXPECT_FALSE(rt::Log::contains("abc123"));
}

}  // namespace
