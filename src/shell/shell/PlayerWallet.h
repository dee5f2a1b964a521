#pragma once
#include <functional>

#include "newCapability/TipWallet.h"
#include "shell/PlayerState.h"

namespace qg {

// The player's tip coins in the player state, stored after every change. The count
// stays within what the state file holds.
class PlayerWallet : public TipWallet {
 public:
  PlayerWallet(PlayerState& player, std::function<bool()> save) : _player(player), _save(std::move(save)) {}

  int tipCoins() const override { return _player.tipCoins; }
  void addTipCoins(int coins) override;
  void afterZeroCoinVoucher() override { _player.afterZeroCoinVoucher(); }
  // One coin for a tip (the help asks only with a coin to spend).
  void spendOne();

 private:
  PlayerState& _player;
  std::function<bool()> _save;
};

}  // namespace qg
