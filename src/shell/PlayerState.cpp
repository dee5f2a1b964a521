#include "shell/PlayerState.h"

#include <sstream>

#include "game/GameMain.h"
#include "language/Language.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "shell/SafeFiles.h"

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

void PlayerState::load(const std::string& path) {
  *this = PlayerState{};
  auto text = rt::Files::readText(path);
  if (!text) return;
  auto lines = Language::parseSimpleYAML(*text);
  PlayerState read;
  // Both lines are always written: a file without them is damaged, not empty.
  bool ok = lines.contains("diamonds") && lines.contains("finished") &&
            parseList(lines["diamonds"], read.foundDiamonds, 0, GameMain::DIAMOND_15) &&
            parseList(lines["finished"], read.finishedRooms, 1, GameMain::SPECIAL_ROOM);
  if (!ok) {
    rt::Log::write("The player's state in " + path + " cannot be read; starting afresh.");
    SafeFiles::keepAside(path);
    return;
  }
  *this = read;
}

bool PlayerState::save(const std::string& path) const {
  std::string text = "# Quelmgate 2 player state\ndiamonds: \"" + join(foundDiamonds) + "\"\nfinished: \"" +
                     join(finishedRooms) + "\"\n";
  return rt::Files::writeText(path, text);
}

}  // namespace qg
