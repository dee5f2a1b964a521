#pragma once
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
  static std::optional<std::vector<uint8_t>> readBytes(const std::string& path);
  static std::optional<std::string> readText(const std::string& path);  // drops a leading BOM
  static bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool writeText(const std::string& path, const std::string& text);
  static bool exists(const std::string& path);
  static bool isDirectory(const std::string& path);
  static bool createDirectories(const std::string& path);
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
