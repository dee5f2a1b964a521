/*
 * Moves a file out of the way by renaming it within its own folder, under a name not yet taken.
 */
#include "shell/SafeFiles.h"

#include <filesystem>

#include "runtime/Files.h"
#include "runtime/Log.h"

namespace qg {

std::string SafeFiles::keepAside(const std::string& path) {
  std::string aside = path + ".bad";
  for (int n = 2; rt::Files::exists(aside); ++n) aside = path + ".bad" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    rt::Log::write("Can't keep " + path + " aside: " + ec.message());
    // PlayerState::load takes the empty name to mean the file is still in place, and blocks
    // saving.
    return "";
  }
  rt::Log::write("Kept " + path + " aside as " + aside);
  return aside;
}

}  // namespace qg
