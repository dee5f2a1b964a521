#include "newCapability/Exchange.h"

#include <algorithm>

#include "billing/GameDispatcher.h"
#include "billing/GameEvent.h"
#include "core/Configuration.h"
#include "newCapability/TipWallet.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace qg {

namespace {
constexpr size_t REPLY_MAX_BYTES = 64 * 1024;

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
  // Ready to type into at once.
  if (auto* stage = screen->stage()) stage->setFocus(screen->inputTxt);
}

Exchange::~Exchange() = default;

std::string Exchange::url() {
  return "https://" + Configuration::voucherHost + ":" + std::to_string(Configuration::voucherPort) + PATH;
}

void Exchange::send() {
  if (!_view) return;
  const std::string code = screen().inputTxt->text();
  if (code.size() != CODE_LENGTH) return displayMessage();
  rt::HttpRequest request{url()};
  request.timeoutSeconds = std::max(1, Configuration::voucherTimeoutSeconds);
  request.connectTimeoutSeconds = std::min(request.timeoutSeconds, 10.0);
  request.maxBytes = REPLY_MAX_BYTES;
  // The code goes to this server alone, never on to another.
  request.maxRedirects = 0;
  std::weak_ptr<bool> alive = _alive;
  std::weak_ptr<TipWallet> wallet = _wallet;
  const int cap = Configuration::voucherCoinCap;
  rt::Runtime::get().http().postForm(
      request, {{"code", code}},
      [this, alive, wallet, cap](bool ok, const std::string& body, const std::string& error) {
        VoucherReply reply;
        if (!ok) {
          reply.problem = "the voucher server could not be reached: " + error;
        } else {
          reply = VoucherReply::read(body, cap);
        }
        if (!reply.problem.empty()) rt::Log::write("NOTE(Varnek): Voucher: " + reply.problem + ".");
        if (settle(wallet, reply) && !alive.expired()) onReply(reply);
      });
}

void Exchange::onReply(const VoucherReply& reply) {
  switch (reply.outcome) {
    case VoucherReply::Outcome::GRANTED:
      return showGrant(reply.coins);
    case VoucherReply::Outcome::REFUSED:
      return displayMessage();
    case VoucherReply::Outcome::UNREADABLE:
      // Nothing changes: the player may send again or close the popup.
      if (_view) _host.tell(NOTICE_FAILED);
      return;
  }
}

void Exchange::showEntry(bool shown) {
  auto& s = screen();
  for (const auto& object : {s._Exchange_close, s._Exchange1, s._Exchange5})
    object->changeEnabledState(shown, false);
  s.inputTxt->setVisible(shown);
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
}

// Closed already: the coins are added all the same (settle), and nothing is shown.
void Exchange::showGrant(int coins) {
  if (!_view) return;
  screen().finish->changeEnabledState(true, false);
  showEntry(false);
  screen().numTxt->setText(std::to_string(coins));
}

}  // namespace qg
