/*
 * Reads and replaces whole files, and reports failure through return values. writeBytes carries
 * each write: writeDurably fills a temporary file beside the target, a rename puts it in place,
 * and syncFolder then flushes the folder. That order matters, because the new name must not appear
 * before its bytes are on the disk. An interrupted write leaves its temporary file behind, which
 * removeInterruptedWrites recognises by the name writeBytes gave it. The text functions are thin
 * layers over the byte ones.
 */
#include "runtime/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "runtime/Log.h"

namespace fs = std::filesystem;

namespace rt {

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;  // a folder opens but cannot be read
  const auto size = fs::file_size(path, ec);
  auto tooBig = [&] {
    Log::write("Files: " + path + " holds more than the " + std::to_string(maxBytes) +
               " bytes a file of its kind may; it is not read.");
    return std::nullopt;
  };
  // A failed size query does not end the read: nothing is reserved then, and the loop below
  // enforces the cap alone.
  if (!ec && size > maxBytes) return tooBig();
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in pieces up to the cap: the file may have grown since its size was taken.
    std::vector<uint8_t> bytes;
    bytes.reserve(ec ? 0 : size_t(size));
    char piece[64 * 1024];
    // The last piece is usually short: read then reports failure, but gcount still holds its
    // bytes. A file of 70000 bytes comes as 65536 and then 4464.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
      bytes.insert(bytes.end(), piece, piece + in.gcount());
      if (bytes.size() > maxBytes) return tooBig();
    }
    // Reaching the end of the file sets only the eof and fail bits; bad means a real read error,
    // so the partial bytes are dropped.
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> Files::readText(const std::string& path, size_t maxBytes) {
  auto bytes = readBytes(path, maxBytes);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

namespace {
constexpr const char* TEMP_MARK = ".tmp";

// Writes all bytes to a new file and flushes them to the disk; false on any failure.
bool writeDurably(const fs::path& path, const std::vector<uint8_t>& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // arriving before any byte was taken just repeats the call.
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  bool ok = done == bytes.size() && ::fsync(fd) == 0;
  // close comes first in the test so that it runs even after a failed write, and its own error
  // counts as a failure too.
  return ::close(fd) == 0 && ok;
}

// So that a rename survives a power cut, the folder's entry goes to the disk too.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// "name.tmp<pid>_<n>": what writeBytes leaves behind when it is interrupted.
bool isTemporaryName(const std::string& name) {
  // The last mark counts, as the target's own name may contain one. "a.tmp812_3" matches;
  // "a.tmp812" lacks the second number, and ".tmp812_3" has no name before the mark.
  auto mark = name.rfind(TEMP_MARK);
  if (mark == std::string::npos || mark == 0) return false;
  std::string tail = name.substr(mark + std::string(TEMP_MARK).size());
  auto sep = tail.find('_');
  auto digits = [](const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
  };
  return sep != std::string::npos && digits(tail.substr(0, sep)) && digits(tail.substr(sep + 1));
}
}  // namespace

bool Files::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  // The process id and the atomic counter keep writes from several threads or processes out of
  // each other's temporary files. Keep this form in step with isTemporaryName.
  temp += TEMP_MARK + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  if (!writeDurably(temp, bytes)) {
    fs::remove(temp, ec);
    Log::write("Can't write the file " + path);
    return false;
  }
  // Within one folder the rename replaces the target in one step, so a reader finds either the old
  // file or the new one.
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    Log::write("Can't replace the file " + path);
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

// The process id in a name is not compared with running ones, so a write still under way here
// would lose its temporary file.
int Files::removeInterruptedWrites(const std::string& folder) {
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (!isTemporaryName(name)) continue;
    if (fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

std::vector<std::string> Files::list(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Files::rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return false;
  syncFolder(fs::path(to).parent_path());
  return true;
}

bool Files::writeText(const std::string& path, const std::string& text) {
  return writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Files::exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::createDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The folder is asked for afterwards because create_directories returns false when it already
  // existed, which counts as success here.
  return !ec && fs::is_directory(path, ec);
}

bool Files::removeAll(const std::string& path) {
  std::error_code ec;
  // A missing path gives a count of 0 without an error, so it returns true and skips the flush.
  const bool removed = fs::remove_all(path, ec) > 0;
  if (ec) return false;
  if (removed) syncFolder(fs::path(path).parent_path());
  return true;
}

}  // namespace rt
