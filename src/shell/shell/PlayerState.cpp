#include "shell/PlayerState.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "core/Configuration.h"
#include "game/GameMain.h"
#include "language/Language.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "shell/SafeFiles.h"
#include "util/FileUtility.h"

namespace qg {
namespace {
std::string join(const std::set<int>& values) {
  std::string out;
  for (int v : values) {
    if (!out.empty()) out += ',';
    out += std::to_string(v);
  }
  return out;
}

// A whole number in [low, high], blanks around it allowed.
std::optional<int> number(const std::string& text, int low, int high) {
  const std::string digits = Language::trim(text);
  int v = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || v < low || v > high)
    return std::nullopt;
  return v;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, separator))
    if (!Language::trim(part).empty()) parts.push_back(part);
  return parts;
}

// How much of a line could be read.
enum class Read { NOTHING, PART, WHOLE };

Read readOf(bool whole, bool any) {
  return whole ? Read::WHOLE : any ? Read::PART : Read::NOTHING;
}

// "0,3,14" -> {0, 3, 14}: every entry that is a number in range.
Read parseList(const std::string& text, std::set<int>& out, int low, int high) {
  bool whole = true, any = false;
  for (const auto& part : split(text, ',')) {
    auto v = number(part, low, high);
    if (v) out.insert(*v);
    whole = whole && v.has_value(), any = any || v.has_value();
  }
  return readOf(whole, any);
}

// "3:0,2;5:1" -> {3: {0, 2}, 5: {1}}: every step of every room that reads.
Read parseSteps(const std::string& text, std::map<int, std::set<int>>& out) {
  bool whole = true, any = false;
  for (const auto& part : split(text, ';')) {
    auto colon = part.find(':');
    auto room =
        colon == std::string::npos ? std::nullopt : number(part.substr(0, colon), 1, GameMain::SPECIAL_ROOM);
    Read steps = room ? parseList(part.substr(colon + 1), out[*room], 0, 255) : Read::NOTHING;
    whole = whole && steps == Read::WHOLE, any = any || steps != Read::NOTHING;
  }
  return readOf(whole, any);
}

Read parseCoins(const std::string& text, int& out) {
  auto v = number(text, 0, PlayerState::MAX_TIP_COINS);
  if (v) out = *v;
  return v ? Read::WHOLE : Read::NOTHING;
}

// "0": closed; "1": opened.
Read parseFlag(const std::string& text, bool& out) {
  const std::string flag = Language::trim(text);
  if (flag != "0" && flag != "1") return Read::NOTHING;
  out = flag == "1";
  return Read::WHOLE;
}

// What a file's lines gave: whether all of them read, and whether any of them did.
struct Reading {
  bool whole = true, anyRead = false;
};

// Each line reads as far as it can; a line or value that does not is dropped (its
// value stays as in `into`). The diamonds and rooms are always written: a file without
// them is damaged. Files from before coins, steps or the door were kept lack those
// lines, and are whole.
Reading readLines(const std::map<std::string, std::string>& lines, const std::string& path,
                  PlayerState& into) {
  Reading reading;
  auto field = [&](const char* key, bool required, auto parse) {
    auto it = lines.find(key);
    // An optional line with no value is as good as none.
    if (it == lines.end() || (!required && Language::trim(it->second).empty())) {
      reading.whole = reading.whole && !required;
      return;
    }
    const Read read = parse(it->second);
    reading.anyRead = reading.anyRead || read != Read::NOTHING;
    if (read == Read::WHOLE) return;
    rt::Log::write("The player's state in " + path + " holds an unusable " + key + " line: \"" +
                   it->second.substr(0, 80) + "\"; what cannot be read of it is dropped.");
    reading.whole = false;
  };
  field("diamonds", true,
        [&](const std::string& v) { return parseList(v, into.foundDiamonds, 0, GameMain::DIAMOND_15); });
  field("finished", true,
        [&](const std::string& v) { return parseList(v, into.finishedRooms, 1, GameMain::SPECIAL_ROOM); });
  field("coins", false, [&](const std::string& v) { return parseCoins(v, into.tipCoins); });
  field("revealed", false, [&](const std::string& v) { return parseSteps(v, into.revealedSteps); });
  field("secretDoor", false, [&](const std::string& v) { return parseFlag(v, into.secretRoomOpened); });
  return reading;
}

std::string joinSteps(const std::map<int, std::set<int>>& steps) {
  std::string out;
  for (const auto& [room, revealed] : steps) {
    if (revealed.empty()) continue;
    if (!out.empty()) out += ';';
    out += std::to_string(room);
    out += ':';
    out += join(revealed);
  }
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
  // A folder in its place, a file that cannot be read or one far too big for a state
  // is as damaged as bad text.
  auto text = FileUtility::readTextNow(path, rt::Files::MAX_SAVE_BYTES);
  auto lines = text ? Language::parseSimpleYAML(*text) : std::map<std::string, std::string>{};
  auto [whole, anyRead] = readLines(lines, path, *this);
  if (whole) return Loaded::READ;
  rt::Log::write(
      "The player's state in " + path +
      (anyRead ? " is damaged; what could be read of it is kept." : " cannot be read; starting afresh."));
  _mayWrite = !SafeFiles::keepAside(path).empty();
  if (!_mayWrite) rt::Log::write("It stays where it is and is not written over.");
  return anyRead ? Loaded::PARTLY_READ : Loaded::KEPT_ASIDE;
}

std::string PlayerState::text() const {
  return "# Quelmgate 2 player state\ndiamonds: \"" + join(foundDiamonds) + "\"\nfinished: \"" +
         join(finishedRooms) + "\"\ncoins: \"" + std::to_string(tipCoins) + "\"\nrevealed: \"" +
         joinSteps(revealedSteps) + "\"\nsecretDoor: \"" + (secretRoomOpened ? "1" : "0") + "\"\n";
}

bool PlayerState::save(const std::string& path) const {
  return _mayWrite && FileUtility::writeTextToFile(text(), path);
}

bool PlayerState::handOver(const std::string& path, std::shared_ptr<const rt::FileWriter::Done> done) const {
  if (!_mayWrite) return false;
  const std::string bytes = text();
  rt::Runtime::get().fileWriter().write(path, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                        std::move(done));
  return true;
}

}  // namespace qg
