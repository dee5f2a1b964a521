#pragma once
#include <set>
#include <string>

namespace qg {

// What the player has won across rooms: the diamonds found and the rooms finished,
// and the tip coins (none until the tips arrive). Kept in one small text file in the
// line-file syntax, written safely (temporary file, then rename).
class PlayerState {
 public:
  std::set<int> foundDiamonds;
  std::set<int> finishedRooms;
  int tipCoins = 0;

  // A missing file leaves the state empty; an unreadable one is kept aside and logged.
  void load(const std::string& path);
  bool save(const std::string& path) const;
};

}  // namespace qg
