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

class ExchangeTest : public PopupFixture {
 protected:
  void SetUp() override {
    PopupFixture::SetUp();
    package = menuArt();
    runtime().setHttp(std::make_unique<rt::curl::CurlHttpService>());
    runtime().http().setTrustedCertificates(server.certificateFile());
    Configuration::voucherHost = "127.0.0.1";
    Configuration::voucherPort = server.port();
    Configuration::voucherTimeoutSeconds = 1;
    flushes = 0;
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
    const size_t asked = server.received().size();
    clickAt(*exchange.screen()._Exchange5_bg);
    ASSERT_TRUE(
        pumpFramesUntil([&] { return server.received().size() > asked && runtime().http().pending() == 0; }));
  }
  enum class Shows { ENTRY, REFUSAL, SUCCESS };
  static Shows shows(const Exchange& exchange) {
    auto& s = exchange.screen();
    const bool entry = s._Exchange1->enabled() && s._Exchange5->enabled() && s._Exchange_close->enabled() &&
                       s.inputTxt->visible();
    if (s.finish->enabled() && !entry && !s.message->enabled()) return Shows::SUCCESS;
    if (s.message->enabled() && !entry && !s.finish->enabled()) return Shows::REFUSAL;
    EXPECT_TRUE(entry && !s.message->enabled() && !s.finish->enabled()) << "one state at a time";
    return Shows::ENTRY;
  }

  LocalHttpServer server{LocalHttpServer::Scheme::HTTPS};
  rt::ListenerId listener = 0;
  int flushes = 0;
};

TEST_F(ExchangeTest, EveryReplyGrantsOnlyAWholeNumberOfCoinsUpToTheCapAndFailuresChangeNothing) {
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
      {"negative coins", {200, R"({"result":true,"coins":-3})"}, Shows::REFUSAL, 0, false},
      {"a fraction of a coin", {200, R"({"result":true,"coins":1.5})"}, Shows::REFUSAL, 0, false},
      {"past the cap", {200, R"({"result":true,"coins":101})"}, Shows::REFUSAL, 0, false},
      {"huge", {200, R"({"result":true,"coins":1e300})"}, Shows::REFUSAL, 0, false},
      {"coins as text", {200, R"({"result":true,"coins":"15"})"}, Shows::REFUSAL, 0, false},
      {"no coins", {200, R"({"result":true})"}, Shows::REFUSAL, 0, false},
      {"not JSON", {200, "<html>busy</html>"}, Shows::ENTRY, 0, false},
      {"JSON but no object", {200, "[1,2]"}, Shows::ENTRY, 0, false},
      {"a server error", {500, R"({"coins":9})"}, Shows::ENTRY, 0, false},
      {"time-out", {200, "", "", true}, Shows::ENTRY, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.set(path, c.reply);
    wallet->coins = 3;
    flushes = 0;
    told.clear();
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
    EXPECT_EQ(wallet->zeroVouchers, std::string(c.what) == "granted nothing" ? 1 : 0);
    wallet->zeroVouchers = 0;
    EXPECT_FALSE(rt::Log::contains("abc123")) << "the code is never logged";
  }
  const auto sent = server.received().back();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, path);
  EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(sent.body, "code=abc123");
}

TEST_F(ExchangeTest, ACodeOfAnotherLengthIsRefusedUnsentAndTheRefusalLeadsBackToAnEmptyEntry) {
  server.set(Exchange::PATH, R"({"coins":1})");
  Exchange exchange(*this);
  for (const char* code : {"abc12", "abc1234", "abcdefghij", ""}) {
    SCOPED_TRACE(code);
    exchange.screen().inputTxt->setText(code);
    clickAt(*exchange.screen()._Exchange5_bg);
    EXPECT_EQ(shows(exchange), Shows::REFUSAL);
    clickAt(*exchange.screen()._Exchange1);  // anywhere
    EXPECT_EQ(shows(exchange), Shows::ENTRY);
    EXPECT_EQ(exchange.screen().inputTxt->text(), "");
  }
  EXPECT_EQ(runtime().http().pending(), 0u);
  EXPECT_TRUE(server.received().empty());
  clickAt(*exchange.screen().close_area);
  EXPECT_FALSE(exchange.isOpen());
}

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
  EXPECT_EQ(layer->numChildren(), 0);

  Exchange closed(*this);
  sendCode(closed, "late02");
  clickAt(*closed.screen().finish_bg);
  EXPECT_FALSE(closed.isOpen());
  EXPECT_EQ(wallet->coins, 15);

  // The shell let its coins go (it is shutting down): nothing is added anywhere.
  Exchange orphan(*this);
  orphan.screen().inputTxt->setText("late03");
  clickAt(*orphan.screen()._Exchange5_bg);
  wallet.reset();
  ASSERT_TRUE(pumpFramesUntil([&] { return runtime().http().pending() == 0; }));
  EXPECT_EQ(flushes, 2);
}

}  // namespace
