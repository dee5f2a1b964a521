/*
 * Loads, stores and applies three on/off switches. Loading takes the file's values together or not
 * at all, and both ways of writing share one text, so the file looks the same whether it is
 * written at once or through the file writer. Changing a switch has no effect by itself: apply has
 * to run afterwards to carry it into the group volumes and the animation flags.
 */
#include "shell/GameOptions.h"

#include <map>
#include <optional>
#include <vector>

#include "core/Configuration.h"
#include "language/Language.h"
#include "runtime/Files.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "shell/SafeFiles.h"
#include "util/FileUtility.h"

namespace qg {
namespace {
std::optional<bool> onOff(const std::map<std::string, std::string>& lines, const std::string& key) {
  auto it = lines.find(key);
  if (it == lines.end()) return std::nullopt;
  if (it->second == "on") return true;
  if (it->second == "off") return false;
  return std::nullopt;
}

const char* word(bool on) {
  return on ? "\"on\"" : "\"off\"";
}
}  // namespace

std::string GameOptions::path() {
  return FileUtility::storageDirectory() + "/options.state";
}

bool GameOptions::load(const std::string& file) {
  *this = GameOptions{};
  // No file is no failure: the defaults set above stand and nothing is logged.
  if (!FileUtility::exists(file)) return true;
  auto text = FileUtility::readTextNow(file, rt::Files::MAX_SAVE_BYTES);
  auto lines = text ? Language::parseSimpleYAML(*text) : std::map<std::string, std::string>{};
  auto s = onOff(lines, "sound"), m = onOff(lines, "music"), a = onOff(lines, "animation");
  // With "sound: off" and "music: on" but no readable animation line, none of the three is taken
  // and all stay on.
  if (s && m && a) {
    sound = *s, music = *m, animation = *a;
    return true;
  }
  rt::Log::write("The options in " + file + " cannot be read; they start on.");
  SafeFiles::keepAside(file);
  return false;
}

std::string GameOptions::text() const {
  return std::string("# Quelmgate 2 options\nsound: ") + word(sound) + "\nmusic: " + word(music) +
         "\nanimation: " + word(animation) + "\n";
}

bool GameOptions::save(const std::string& file) const {
  return FileUtility::writeTextToFile(text(), file);
}

void GameOptions::handOver(const std::string& file, std::shared_ptr<const rt::FileWriter::Done> done) const {
  const std::string bytes = text();
  rt::Runtime::get().fileWriter().write(file, std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                        std::move(done));
}

const GameOptions::Configured& GameOptions::configuredAnimation() {
  // Filled once, on the first call, which apply makes before it overwrites the same two flags.
  // Read later, they could already be false from animation being off, and switching it on again
  // would bring nothing back. So the configuration must be in place before the first apply.
  static const Configured configured{Configuration::lowCostAnimation, Configuration::expensiveAnimation};
  return configured;
}

void GameOptions::apply() const {
  auto& sounds = rt::Runtime::get().sound();
  sounds.setGroupVolume(Configuration::soundGroup, sound ? 1 : 0);
  sounds.setGroupVolume(Configuration::musicGroup, music ? 1 : 0);
  const auto& configured = configuredAnimation();
  Configuration::lowCostAnimation = animation && configured.lowCost;
  Configuration::expensiveAnimation = animation && configured.expensive;
}

}  // namespace qg
