#pragma once
#include <memory>
#include <string>

#include "newCapability/ExchangeScreen.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"
#include "newCapability/VoucherReply.h"

namespace qg {

class TipWallet;

// The voucher popup: the player types a code, it goes to the publisher's voucher server
// (an https POST of the form field "code"), and a grant adds its coins to the player's
// and announces "flush_tips_num". A refusal shows the refusal panel; a failed request or
// an unreadable reply changes nothing. A reply that comes after the popup closed still
// adds its coins and is announced, and touches no view. The code is never logged.
class Exchange : public PopupController {
 public:
  static constexpr const char* PATH = "/tipAction!JudgeCodeForMobile";
  static constexpr size_t CODE_LENGTH = 6;
  static constexpr const char* NOTICE_FAILED = "noticeVoucherFailed";

  explicit Exchange(PopupHost& host);
  ~Exchange() override;

  // The send button: a code of other than six characters is refused at once.
  void send();
  void displayMessage();
  void hideMessage();
  ExchangeScreen& screen() const { return static_cast<ExchangeScreen&>(*_view); }
  // The voucher server's address, from the settings.
  static std::string url();

 private:
  void onReply(const VoucherReply& reply);
  void showEntry(bool shown);
  void showGrant(int coins);

  PopupHost& _host;
  std::weak_ptr<TipWallet> _wallet;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
