#include "shell/PlayerState.h"

#include <map>
#include <sstream>

#include "game/GameMain.h"
#include "language/Language.h"
#include "runtime/Log.h"
#include "shell/SafeFiles.h"
#include "util/FileUtility.h"

namespace qg {
namespace {
std::string join(const std::set<int>& values) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

// "0,3,14" -> {0, 3, 14}; false when any entry is not a number in range.
bool parseList(const std::string& text, std::set<int>& out, int low, int high) {
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    if (part.empty()) continue;
    try {
      size_t used = 0;
      int v = std::stoi(part, &used);
      if (used != part.size() || v < low || v > high) return false;
      out.insert(v);
    } catch (...) {
      return false;
    }
  }
  return true;
}
}  // namespace

PlayerState::Loaded PlayerState::load(const std::string& path) {
  *this = PlayerState{};
  if (!FileUtility::exists(path)) return Loaded::FRESH;
  // A folder in its place, or a file that cannot be read, is as damaged as bad text.
  auto text = FileUtility::readTextNow(path);
  auto lines = text ? Language::parseSimpleYAML(*text) : std::map<std::string, std::string>{};
  PlayerState read;
  // Both lines are always written: a file without them is damaged, not empty.
  bool ok = lines.contains("diamonds") && lines.contains("finished") &&
            parseList(lines["diamonds"], read.foundDiamonds, 0, GameMain::DIAMOND_15) &&
            parseList(lines["finished"], read.finishedRooms, 1, GameMain::SPECIAL_ROOM);
  if (ok) {
    *this = read;
    return Loaded::READ;
  }
  rt::Log::write("The player's state in " + path + " cannot be read; starting afresh.");
  _mayWrite = !SafeFiles::keepAside(path).empty();
  if (!_mayWrite) rt::Log::write("It stays where it is and is not written over.");
  return Loaded::KEPT_ASIDE;
}

bool PlayerState::save(const std::string& path) const {
  if (!_mayWrite) return false;
  std::string text = "# Quelmgate 2 player state\ndiamonds: \"" + join(foundDiamonds) + "\"\nfinished: \"" +
                     join(finishedRooms) + "\"\n";
  return FileUtility::writeTextToFile(text, path);
}

}  // namespace qg
