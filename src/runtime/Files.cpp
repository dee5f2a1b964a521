/*
 * Reads and writes whole files, reporting failure through the return value. The text functions go
 * through the byte ones, so both share the same checks. A write fills a temporary sibling first
 * and touches the target only in the final rename, so a failed write leaves the old contents in
 * place.
 */
#include "runtime/Files.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "runtime/Log.h"

namespace fs = std::filesystem;

namespace rt {

std::optional<std::vector<uint8_t>> Files::readBytes(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;  // a folder opens but cannot be read
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> Files::readText(const std::string& path) {
  auto bytes = readBytes(path);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // Only a mark at the very start is dropped: bytes EF BB BF 41 become "A", and a shorter text is
  // left alone.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  return text;
}

bool Files::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Together with the process id this keeps temporary names apart: the first write in process 12
  // to a.txt uses a.txt.tmp12_0, the next _1.
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  fs::path target(path);
  // The error is not looked at here, because a folder that is still missing makes the open below
  // fail.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::write("Can't write the file " + path);
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out now, so a full disk shows in the stream's state before the rename.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      Log::write("Can't write the file " + path);
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    Log::write("Can't replace the file " + path);
    return false;
  }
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
  // An existing folder counts as success, so the result comes from the final state, not from
  // whether anything was created.
  return !ec && fs::is_directory(path, ec);
}

bool Files::removeAll(const std::string& path) {
  std::error_code ec;
  // A path that does not exist is no error, so removing it twice gives true both times.
  fs::remove_all(path, ec);
  return !ec;
}

}  // namespace rt
