#pragma once
#include <set>
#include <string>

namespace qg {

// What the player has won across rooms: the diamonds found and the rooms finished,
// and the tip coins (none until the tips arrive). Kept in one small text file in the
// line-file syntax, written safely (temporary file, flushed, then renamed).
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

  // A file that cannot be used is kept aside and logged. When even that fails, save
  // refuses to write over it, so what it holds is never lost.
  Loaded load(const std::string& path);
  bool save(const std::string& path) const;

 private:
  bool _mayWrite = true;
};

}  // namespace qg
