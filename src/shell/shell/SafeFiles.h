#pragma once
#include <string>

namespace qg {

// Files the shell gives up on are kept aside, not deleted: renamed to path + ".bad",
// then ".bad2", ".bad3", ... (always above the highest number there), and only the
// newest few of one file are kept, so a save that keeps failing cannot fill the disk.
class SafeFiles {
 public:
  static constexpr int KEPT_ASIDE = 3;

  // Renames path (a file or a folder) aside; returns the new name, or "" when it
  // cannot be moved (logged).
  static std::string keepAside(const std::string& path);
};

}  // namespace qg
