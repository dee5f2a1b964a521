#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qg {

// Writes a library file (the ZIP archive LibraryPackage reads). The archive is built
// beside the target and renamed into place, so a reader never sees half a file.
class LibraryPackageWriter {
 public:
  struct Entry {
    std::string name;  // asset id + ".png" or ".jpg"
    std::vector<uint8_t> bytes;
  };

  // False (and a log line) when the file could not be written.
  static bool write(const std::string& file, const std::vector<Entry>& entries);
};

}  // namespace qg
