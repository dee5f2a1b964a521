/*
 * Keeps the coin count within its limits and stores each change.
 */
#include "shell/PlayerWallet.h"

#include <algorithm>

namespace qg {

void PlayerWallet::addTipCoins(int coins) {
  // Summed in long long, so a huge grant cannot overflow before the clamp.
  const long long total = (long long)_player.tipCoins + coins;
  _player.tipCoins = int(std::clamp<long long>(total, 0, PlayerState::MAX_TIP_COINS));
  if (_save) _save();
}

void PlayerWallet::spendOne() {
  addTipCoins(-1);  // never below none
}

}  // namespace qg
