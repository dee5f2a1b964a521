#pragma once
#include <string>

namespace qg {

// One game per save folder: two copies on the same saves would write over each other's
// progress. The lock is the file "game.lock" in the folder, locked with flock for as
// long as this object lives; the system lets go of it when the process ends, however
// it ends, so a crash leaves no stale lock behind.
class SaveFolderLock {
 public:
  static constexpr const char* FILE_NAME = "game.lock";
  enum class State {
    Held,           // this process holds it
    HeldElsewhere,  // another process holds it: this one must not play
    Unavailable,    // no lock file can be made (a read-only folder): nothing to protect
  };

  // Makes the folder when it is missing and takes its lock.
  explicit SaveFolderLock(const std::string& folder);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  State state() const { return _state; }

 private:
  int _fd = -1;
  State _state = State::Unavailable;
};

}  // namespace qg
