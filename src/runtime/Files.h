#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Whole-file reads and writes. Writes go to a temporary file in the same folder and
// are renamed into place, so a crash never leaves a half-written file; missing
// folders on the path are created.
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
};

}  // namespace rt
