#pragma once
#include <string>

namespace qg {

// Files the shell gives up on are kept aside, never deleted.
class SafeFiles {
 public:
  // Renames path to path + ".bad", ".bad2", ... (the first free name); returns it.
  static std::string keepAside(const std::string& path);
};

}  // namespace qg
