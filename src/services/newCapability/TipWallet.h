#pragma once

namespace qg {

// The player's tip coins as the popups see them; the shell keeps and stores them.
class TipWallet {
 public:
  virtual ~TipWallet() = default;
  virtual int tipCoins() const = 0;
  virtual void addTipCoins(int coins) = 0;
  // A voucher was granted, worth no coins.
  virtual void afterZeroCoinVoucher() = 0;
};

}  // namespace qg
