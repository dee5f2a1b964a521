#pragma once
#include <memory>
#include <string>
#include <vector>

#include "newCapability/ExchangeScreen.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"
#include "newCapability/VoucherReply.h"
#include "runtime/EventDispatcher.h"

namespace qg {

class TipWallet;

// The voucher popup: the player types a code, it goes to the publisher's voucher server
// (a POST of the form field "code"), and a grant adds its coins to the player's and
// announces "flush_tips_num". A refusal shows the refusal panel; a failed request or a
// reply that is neither a grant nor a refusal changes nothing and says so. One code is
// with the server at a time, whichever popup sent it: until its reply, Send (the button
// or Enter) does nothing and every voucher popup says that the code is being checked,
// so one grant adds its coins once. A reply that comes after the popup closed still
// adds its coins and is announced, and touches no view. The code is never logged.
class Exchange : public PopupController {
 public:
  static constexpr const char* PATH = "/tipAction!JudgeCodeForMobile";
  static constexpr size_t CODE_LENGTH = 6;
  static constexpr const char* NOTICE_FAILED = "noticeVoucherFailed";
  // The lines above the code entry: what to type, and that a code is with the server.
  static constexpr const char* LINE_PROMPT = "mVoucherPrompt";
  static constexpr const char* LINE_CHECKING = "mVoucherChecking";

  explicit Exchange(PopupHost& host);
  ~Exchange() override;

  // The send button and Enter: a code of other than six characters is refused at once.
  void send();
  void displayMessage();
  void hideMessage();
  ExchangeScreen& screen() const { return static_cast<ExchangeScreen&>(*_view); }
  // The voucher server's address, from the settings: https unless plain HTTP is chosen.
  static std::string url();
  // A code is with the server.
  static bool checking() { return !_out.expired(); }

 private:
  static void onReply(const std::weak_ptr<TipWallet>& wallet, const VoucherReply& reply);
  void showReply(const VoucherReply& reply);
  void showEntry(bool shown);
  void showChecking();
  void showGrant(int coins);
  void focusEntry();
  void listenForEnter();

  PopupHost& _host;
  std::weak_ptr<TipWallet> _wallet;
  std::weak_ptr<rt::EventDispatcher> _keysFrom;
  rt::ListenerId _enter = 0;

  // Alive while the request out holds its reply's handler: a service that drops the
  // request (the game shutting down) lets it go with it.
  static inline std::weak_ptr<void> _out;
  // Every popup alive, the newest last: the newest open one shows the reply.
  static inline std::vector<Exchange*> _popups;
};

}  // namespace qg
