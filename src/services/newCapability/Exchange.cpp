#include "newCapability/Exchange.h"

#include <algorithm>

#include "billing/GameDispatcher.h"
#include "billing/GameEvent.h"
#include "core/Configuration.h"
#include "game/GameFonts.h"
#include "newCapability/TipWallet.h"
#include "runtime/Event.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace qg {

namespace {
constexpr size_t REPLY_MAX_BYTES = 64 * 1024;
constexpr double SEND_DIMMED = 0.4;
constexpr double PROMPT_SIZE = GameFonts::SIZE_BUTTON_SMALL;

// What a reply does to the player's coins, whether the popup is still there or not;
// false for a grant that found no coins to add to.
bool settle(const std::weak_ptr<TipWallet>& wallet, const VoucherReply& reply) {
  if (reply.outcome != VoucherReply::Outcome::GRANTED) return true;
  auto coins = wallet.lock();
  if (!coins) {
    rt::Log::write("A voucher was granted after the game let its coins go; they are not added.");
    return false;
  }
  coins->addTipCoins(reply.coins);
  GameEvent changed(GameEvent::FLUSH_TIPS_NUM);
  GameDispatcher::dispatcher().dispatchEvent(changed);
  rt::Log::write("A voucher granted " + std::to_string(reply.coins) + " tip coins.");
  if (reply.coins == 0) coins->afterZeroCoinVoucher();
  return true;
}

// Plain HTTP only where the setting asks for it by name; anything else keeps https.
bool plainHttpChosen() {
  if (Configuration::voucherScheme == "http") return true;
  if (Configuration::voucherScheme != "https")
    rt::Log::write("NOTE(Varnek): voucherScheme \"" + Configuration::voucherScheme +
                   "\" is neither https nor http; https is used.");
  return false;
}
}  // namespace

Exchange::Exchange(PopupHost& host)
    : PopupController(host.popupLayer()), _host(host), _wallet(host.tipWallet()) {
  auto screen = std::make_shared<ExchangeScreen>(host.uiPackage());
  bindButton(screen->_Exchange_close, [this] { closePopup(); });
  bindButton(screen->_Exchange5, [this] { send(); });
  bindButton(screen->message, [this] { hideMessage(); });
  bindButton(screen->finish, [this] { closePopup(); });
  _view = screen;
  fitToScreen();
  show(true);
  _popups.push_back(this);
  showChecking();
  listenForEnter();
  focusEntry();
}

Exchange::~Exchange() {
  std::erase(_popups, this);
  if (auto keys = _keysFrom.lock()) keys->removeEventListener(_enter);
}

void Exchange::listenForEnter() {
  auto stage = rt::Runtime::get().stagePtr();
  if (!stage) return;
  _keysFrom = stage;
  _enter = stage->addEventListener(rt::EventType::KEY_DOWN, [this](rt::Event& e) {
    if (static_cast<rt::KeyboardEvent&>(e).keyCode != rt::Key::ENTER || !_view) return;
    if (screen().inputTxt->visible()) send();
  });
}

// Ready to type into: at the start, and again whenever the entry comes back.
void Exchange::focusEntry() {
  if (!_view) return;
  if (auto* stage = screen().stage()) stage->setFocus(screen().inputTxt);
}

std::string Exchange::url() {
  const char* scheme = plainHttpChosen() ? "http://" : "https://";
  return scheme + Configuration::voucherHost + ":" + std::to_string(Configuration::voucherPort) + PATH;
}

void Exchange::send() {
  if (!_view || checking()) return;
  const std::string code = screen().inputTxt->text();
  if (code.size() != CODE_LENGTH) return displayMessage();
  rt::HttpRequest request{url()};
  if (request.url.starts_with("http:"))
    rt::Log::write(
        "NOTE(Varnek): the voucher server is reached over plain HTTP (voucherScheme): the code "
        "travels in clear.");
  request.timeoutSeconds = std::max(1, Configuration::voucherTimeoutSeconds);
  request.connectTimeoutSeconds = std::min(request.timeoutSeconds, 10.0);
  request.maxBytes = REPLY_MAX_BYTES;
  // The code goes to this server alone, never on to another.
  request.maxRedirects = 0;
  auto out = std::make_shared<bool>(true);
  _out = out;
  std::weak_ptr<TipWallet> wallet = _wallet;
  const int cap = Configuration::voucherCoinCap;
  rt::Runtime::get().http().postForm(
      request, {{"code", code}},
      [out, wallet, cap](bool ok, const std::string& body, const std::string& error) {
        VoucherReply reply;
        if (!ok) {
          reply.problem = "the voucher server could not be reached: " + error;
        } else {
          reply = VoucherReply::read(body, cap);
        }
        if (!reply.problem.empty()) rt::Log::write("NOTE(Varnek): Voucher: " + reply.problem + ".");
        onReply(wallet, reply);
      });
  for (Exchange* popup : _popups) popup->showChecking();
  focusEntry();
}

// The request is over: every popup may send again, and the newest open one shows what
// came of it.
void Exchange::onReply(const std::weak_ptr<TipWallet>& wallet, const VoucherReply& reply) {
  _out.reset();
  const bool settled = settle(wallet, reply);
  for (Exchange* popup : _popups) popup->showChecking();
  if (!settled) return;
  auto showing =
      std::find_if(_popups.rbegin(), _popups.rend(), [](Exchange* p) { return p->_view != nullptr; });
  if (showing != _popups.rend()) (*showing)->showReply(reply);
}

void Exchange::showReply(const VoucherReply& reply) {
  switch (reply.outcome) {
    case VoucherReply::Outcome::GRANTED:
      return showGrant(reply.coins);
    case VoucherReply::Outcome::REFUSED:
      return displayMessage();
    case VoucherReply::Outcome::FAILED:
      // Nothing changes: the player may send again or close the popup.
      _host.tell(NOTICE_FAILED);
      return focusEntry();
  }
}

// The line above the entry, and a Send that shows whether it can be pressed.
void Exchange::showChecking() {
  if (!_view) return;
  auto& s = screen();
  const bool busy = checking();
  s.prompt->removeChildren();
  s.prompt->addChild(GameFonts::feature_common(PROMPT_SIZE, busy ? LINE_CHECKING : LINE_PROMPT,
                                               ExchangeScreen::PROMPT_WIDTH, ExchangeScreen::PROMPT_HEIGHT));
  s._Exchange5->setAlpha(busy ? SEND_DIMMED : 1);
  s._Exchange5->setMouseEnabled(!busy && s._Exchange5->enabled());
}

void Exchange::showEntry(bool shown) {
  auto& s = screen();
  for (const auto& object : {s._Exchange_close, s._Exchange1, s._Exchange5})
    object->changeEnabledState(shown, false);
  s.inputTxt->setVisible(shown);
  s.prompt->setVisible(shown);
  showChecking();
}

void Exchange::displayMessage() {
  if (!_view) return;
  screen().message->changeEnabledState(true, false);
  showEntry(false);
}

void Exchange::hideMessage() {
  if (!_view) return;
  screen().message->changeEnabledState(false, false);
  showEntry(true);
  screen().inputTxt->setText("");
  focusEntry();
}

// Closed already: the coins are added all the same (settle), and nothing is shown.
void Exchange::showGrant(int coins) {
  if (!_view) return;
  screen().finish->changeEnabledState(true, false);
  showEntry(false);
  screen().numTxt->setText(std::to_string(coins));
}

}  // namespace qg
