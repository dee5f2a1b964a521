#include "shell/SafeFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "runtime/Log.h"
#include "util/FileUtility.h"

namespace qg {
namespace {
constexpr const char* ASIDE = ".bad";

// The number of a kept-aside name of `file` (".bad" is 1), or 0 when it is none.
int asideNumber(const std::string& name, const std::string& file) {
  const std::string stem = file + ASIDE;
  if (name.compare(0, stem.size(), stem) != 0) return 0;
  std::string tail = name.substr(stem.size());
  if (tail.empty()) return 1;
  if (tail.size() > 6 ||
      !std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  int n = std::stoi(tail);
  return n >= 2 ? n : 0;
}

std::string asideName(const std::string& path, int number) {
  return path + ASIDE + (number == 1 ? "" : std::to_string(number));
}

// Existing kept-aside copies of path, by number.
std::map<int, std::string> keptAside(const std::string& path) {
  std::filesystem::path p(path);
  const std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  std::map<int, std::string> found;
  for (const auto& name : FileUtility::listFolder(folder))
    if (int n = asideNumber(name, p.filename().string())) found[n] = asideName(path, n);
  return found;
}
}  // namespace

std::string SafeFiles::keepAside(const std::string& path) {
  auto existing = keptAside(path);
  const std::string aside = asideName(path, existing.empty() ? 1 : existing.rbegin()->first + 1);
  if (!FileUtility::moveFile(path, aside)) {
    rt::Log::write("Can't keep " + path + " aside");
    return "";
  }
  rt::Log::write("Kept " + path + " aside as " + aside);
  // The oldest go once more than a few are kept.
  for (auto it = existing.begin(); existing.size() + 1 > size_t(KEPT_ASIDE); it = existing.erase(it))
    FileUtility::removeFile(it->second);
  return aside;
}

}  // namespace qg
