#pragma once
#include <map>
#include <set>
#include <string>

namespace qg {

// What the player has won across rooms: the diamonds found, the rooms finished, the
// tip coins and the walkthrough steps revealed in each room (paid for, so kept past a
// room's restart). Kept in one small text file in the line-file syntax, written safely
// (temporary file, flushed, then renamed). Files from before coins and steps were kept
// read as none of either.
class PlayerState {
 public:
  enum class Loaded {
    FRESH,      // there was no file
    READ,       // read whole
    KEPT_ASIDE  // damaged, unreadable or a folder: renamed aside, the state starts empty
  };

  std::set<int> foundDiamonds;
  std::set<int> finishedRooms;
  int tipCoins = 0;
  std::map<int, std::set<int>> revealedSteps;  // room number -> step indexes from 0

  int diamondsFound() const { return int(foundDiamonds.size()); }
  // A voucher granted no coins: nothing to give, so only noted.
  void afterZeroCoinVoucher() const;

  // A file that cannot be used is kept aside and logged. When even that fails, save
  // refuses to write over it, so what it holds is never lost.
  Loaded load(const std::string& path);
  bool save(const std::string& path) const;

 private:
  bool _mayWrite = true;
};

}  // namespace qg
