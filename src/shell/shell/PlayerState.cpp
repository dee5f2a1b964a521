#include "shell/PlayerState.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/Configuration.h"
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
// "3:0,2;5:1" -> {3: {0, 2}, 5: {1}}; false when any part is malformed.
bool parseSteps(const std::string& text, std::map<int, std::set<int>>& out) {
  std::stringstream in(text);
  std::string room;
  while (std::getline(in, room, ';')) {
    if (room.empty()) continue;
    auto colon = room.find(':');
    std::set<int> number;
    if (colon == std::string::npos || !parseList(room.substr(0, colon), number, 1, GameMain::SPECIAL_ROOM) ||
        number.size() != 1)
      return false;
    if (!parseList(room.substr(colon + 1), out[*number.begin()], 0, 255)) return false;
  }
  return true;
}

bool parseCoins(const std::string& text, int& out) {
  std::set<int> value;
  if (!parseList(text, value, 0, PlayerState::MAX_TIP_COINS) || value.size() > 1) return false;
  out = value.empty() ? 0 : *value.begin();
  return true;
}

// "" (a state from before the door) or "0": closed; "1": opened.
bool parseFlag(const std::string& text, bool& out) {
  if (text != "" && text != "0" && text != "1") return false;
  out = text == "1";
  return true;
}

std::string joinSteps(const std::map<int, std::set<int>>& steps) {
  std::string out;
  for (const auto& [room, revealed] : steps)
    if (!revealed.empty()) out += (out.empty() ? "" : ";") + std::to_string(room) + ":" + join(revealed);
  return out;
}
}  // namespace

bool PlayerState::hasAllDiamonds() const {
  return diamondsFound() == GameMain::DIAMOND_15 + 1;
}

bool PlayerState::isSecretRoomOpen() const {
  return secretRoomOpened || finishedRooms.contains(GameMain::SPECIAL_ROOM);
}

void PlayerState::afterZeroCoinVoucher() const {
  rt::Log::write("A voucher worth no coins was granted; the player has " + std::to_string(tipCoins) + ".");
}

PlayerState::Loaded PlayerState::load(const std::string& path) {
  *this = PlayerState{};
  tipCoins = std::clamp(Configuration::startTipCoins, 0, MAX_TIP_COINS);
  if (!FileUtility::exists(path)) return Loaded::FRESH;
  // A folder in its place, or a file that cannot be read, is as damaged as bad text.
  auto text = FileUtility::readTextNow(path);
  auto lines = text ? Language::parseSimpleYAML(*text) : std::map<std::string, std::string>{};
  PlayerState read;
  // Both lines are always written: a file without them is damaged, not empty.
  bool ok = lines.contains("diamonds") && lines.contains("finished") &&
            parseList(lines["diamonds"], read.foundDiamonds, 0, GameMain::DIAMOND_15) &&
            parseList(lines["finished"], read.finishedRooms, 1, GameMain::SPECIAL_ROOM) &&
            parseCoins(lines["coins"], read.tipCoins) && parseSteps(lines["revealed"], read.revealedSteps) &&
            parseFlag(lines["secretDoor"], read.secretRoomOpened);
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
                     join(finishedRooms) + "\"\ncoins: \"" + std::to_string(tipCoins) + "\"\nrevealed: \"" +
                     joinSteps(revealedSteps) + "\"\nsecretDoor: \"" + (secretRoomOpened ? "1" : "0") +
                     "\"\n";
  return FileUtility::writeTextToFile(text, path);
}

}  // namespace qg
