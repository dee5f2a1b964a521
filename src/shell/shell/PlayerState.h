#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/FileWriter.h"

namespace qg {

// What the player has won across rooms: the diamonds found, the rooms finished, the
// tip coins, the walkthrough steps revealed in each room (paid for, so kept past a
// room's restart) and whether the secret room's door was opened. Kept in one small
// text file in the line-file syntax, written safely (temporary file, flushed, then
// renamed), in play by the game's file writer, off the frame thread. Files from before coins, steps or the
// door were kept read as none (and the configured start coins); a new player starts with the configured
// coins.
class PlayerState {
 public:
  enum class Loaded {
    FRESH,        // there was no file
    READ,         // read whole
    PARTLY_READ,  // damaged in places: renamed aside, every value that read is kept
    KEPT_ASIDE    // nothing in it reads, or a folder, unreadable or too big: renamed aside,
                  // the state starts empty
  };

  // The most coins the file holds.
  static constexpr int MAX_TIP_COINS = 1000000;

  std::set<int> foundDiamonds;
  std::set<int> finishedRooms;
  int tipCoins = 0;
  std::map<int, std::set<int>> revealedSteps;  // room number -> step indexes from 0
  bool secretRoomOpened = false;               // the door was opened with all diamonds

  int diamondsFound() const { return int(foundDiamonds.size()); }
  bool hasAllDiamonds() const;
  // Open once its door was, or once it was finished (by a state from before the door).
  bool isSecretRoomOpen() const;
  // A voucher granted no coins: nothing to give, so only noted.
  void afterZeroCoinVoucher() const;

  // A file that cannot be used whole is kept aside and logged; a value that does not
  // read (a step past the table, coins out of range) is dropped and the others stay.
  // When even keeping it aside fails, save refuses to write over it, so what it holds
  // is never lost.
  Loaded load(const std::string& path);
  // Straight to the disk; false when it was not written.
  bool save(const std::string& path) const;
  // To the game's file writer: false, and nothing handed over, when the file may not be
  // written over. `done` reports the write on the frame thread.
  bool handOver(const std::string& path, std::shared_ptr<const rt::FileWriter::Done> done) const;
  // What the file holds.
  std::string text() const;

 private:
  bool _mayWrite = true;
};

}  // namespace qg
