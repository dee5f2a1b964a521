/*
 * Opens or creates the lock file and tries flock on it without waiting, so a second copy learns at
 * once that the folder is taken. The descriptor stays open while the lock is held, since closing
 * it lets the lock go.
 */
#include "shell/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/Files.h"
#include "runtime/Log.h"

namespace qg {

SaveFolderLock::SaveFolderLock(const std::string& folder) {
  const std::string path = folder + "/" + FILE_NAME;
  rt::Files::createDirectories(folder);
  _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) {
    rt::Log::write("Saves: no lock file " + path + " (" + std::strerror(errno) + "); playing without one");
    return;
  }
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
    return;
  }
  // Copied before close(), which may change errno; the test and the log line below need flock's
  // own error.
  const int error = errno;
  ::close(_fd);
  _fd = -1;
  if (error == EWOULDBLOCK) {
    _state = State::HeldElsewhere;
    return;
  }
  rt::Log::write("Saves: cannot lock " + path + " (" + std::strerror(error) + "); playing without a lock");
}

SaveFolderLock::~SaveFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace qg
