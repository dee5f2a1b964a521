#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Whole-file reads and writes. Writes go to a temporary file in the same folder, are
// flushed to the disk (the file, then its folder) and renamed into place, so neither a
// crash nor a power cut leaves a half-written file; missing folders on the path are
// created.
class Files {
 public:
  // Caps on one file read whole, far above any real one (a room's save is a few hundred
  // bytes, a cached picture at most 2 MB), so that a damaged or hostile file costs a
  // bounded time and memory: a bigger file is not read (logged) and reads as one that
  // cannot be read.
  static constexpr size_t MAX_SAVE_BYTES = size_t(1) << 20;   // room saves, player.state, options.state
  static constexpr size_t MAX_FILE_BYTES = size_t(16) << 20;  // the rest: caches, line files, settings, logs
  static constexpr size_t MAX_PACKAGE_BYTES = size_t(512) << 20;  // a room's art package

  static std::optional<std::vector<uint8_t>> readBytes(const std::string& path,
                                                       size_t maxBytes = MAX_FILE_BYTES);
  // Drops a leading BOM.
  static std::optional<std::string> readText(const std::string& path, size_t maxBytes = MAX_FILE_BYTES);
  static bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool writeText(const std::string& path, const std::string& text);
  static bool exists(const std::string& path);
  static bool isDirectory(const std::string& path);
  static bool createDirectories(const std::string& path);
  // Removes a file or a folder with its contents; the folder that held it is flushed to
  // the disk, so that the removal survives a power cut.
  static bool removeAll(const std::string& path);
  // Renames a file or folder (replacing a file at `to`); false when it cannot.
  static bool rename(const std::string& from, const std::string& to);
  // The names in a folder, sorted; none when it cannot be read.
  static std::vector<std::string> list(const std::string& folder);
  // Removes the temporary files that writes interrupted by a crash left in the folder;
  // returns how many. For the start, before anything is written there.
  static int removeInterruptedWrites(const std::string& folder);
};

}  // namespace rt
