/*
 * Overrides the static settings from text files. Text goes from applyFile through applyText to
 * set(), which finds the key in a table of pointers and converts the value to the type behind the
 * pointer. The table and the reset both expand the macro list in the header, so a new setting
 * needs an entry there and nothing here. init() makes Platform resolve and cache the asset
 * directory, so a Platform::init with other directories has to come first.
 */
#include "core/Configuration.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Platform.h"
#include "language/Language.h"
#include "runtime/Log.h"
#include "util/FileUtility.h"

namespace qg {

namespace {

// 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
bool isBlank(char c) {
  return c == ' ' || (c >= 9 && c <= 13);
}

// The number a text spells: surrounding blanks ignored, the empty text 0, a text
// that is no number NaN.
double numberFromText(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  if (begin == end) return 0;
  const std::string body = text.substr(begin, end - begin);
  char* stop = nullptr;
  errno = 0;
  double value = std::strtod(body.c_str(), &stop);
  // The whole body must be consumed: "12px" stops at the p and gives NaN, while "1e3" is 1000.
  if (stop != body.c_str() + body.size()) return std::numeric_limits<double>::quiet_NaN();
  return value;
}

}  // namespace

// Holds addresses, not values, so writing through an entry changes the setting itself. For a
// setting that util reads, the address is that of the UtilSettings variable, since the member is a
// reference to it.
const std::map<std::string, Configuration::Setting>& Configuration::settings() {
  static const std::map<std::string, Setting> table = {
#define QG_SETTING_ENTRY(type, name, value) {#name, &name},
      QG_CONFIGURATION_SETTINGS(QG_SETTING_ENTRY, QG_SETTING_ENTRY)
#undef QG_SETTING_ENTRY
  };
  return table;
}

void Configuration::init() {
  if (!FileUtility::isSupported()) return;
  if (Platform::fileExists(PROJECT_FILE)) applyFile(Platform::resolvePath(PROJECT_FILE));
  const std::string userFile = FileUtility::homeDirectory() + "/" + USER_FILE;
  if (FileUtility::exists(userFile)) applyFile(userFile);
}

bool Configuration::applyFile(const std::string& path) {
  std::string data;
  try {
    data = FileUtility::readTextFromFile(path);
  } catch (const FileError&) {
    // Already logged; an unreadable settings file must not stop the game.
    return false;
  }
  applyText(data);
  return true;
}

void Configuration::applyText(const std::string& data) {
  for (const auto& [key, value] : Language::parseSimpleYAML(data))
    if (!set(key, value)) rt::Log::write(key + " : Not found in the Configuration class!");
}

// True means that the key is known, not that the value was usable: the converters log a bad value
// and fall back by themselves.
bool Configuration::set(const std::string& key, const std::string& value) {
  auto it = settings().find(key);
  if (it == settings().end()) return false;
  std::visit(
      [&](auto* setting) {
        using T = std::remove_pointer_t<decltype(setting)>;
        if constexpr (std::is_same_v<T, int>)
          setInteger(key, *setting, value);
        else if constexpr (std::is_same_v<T, bool>)
          setBoolean(key, *setting, value);
        else
          *setting = value;
      },
      it->second);
  return true;
}

void Configuration::setInteger(const std::string& key, int& setting, const std::string& value) {
  if (value == "true" || value == "false") {
    setting = value == "true" ? 1 : 0;
    return;
  }
  // Fractions are cut towards zero, so "3.9" gives 3 and "-3.9" gives -3. A blank value counts as
  // 0 without a message.
  const double number = std::trunc(numberFromText(value));
  if (std::isnan(number)) {
    rt::Log::write("Configuration: " + key + " is not a number: " + value + "; using 0");
    setting = 0;
  } else if (!std::isfinite(number) || number < std::numeric_limits<int>::min() ||
             number > std::numeric_limits<int>::max()) {
    rt::Log::write("Configuration: " + key + " is out of range: " + value + "; using 0");
    setting = 0;
  } else {
    // Safe only after the range test above, because converting a double that does not fit an int
    // is undefined.
    setting = static_cast<int>(number);
  }
}

// Accepts the exact lower-case words alone; "True" or "1" is logged and the present value stays,
// whereas a bad integer becomes 0.
void Configuration::setBoolean(const std::string& key, bool& setting, const std::string& value) {
  if (value == "true" || value == "false") {
    setting = value == "true";
    return;
  }
  rt::Log::write("Configuration: " + key + " takes true or false, not: " + value + "; keeping " +
                 (setting ? "true" : "false"));
}

// In table order, so that a derived setting sees its sources' defaults.
void Configuration::resetToDefaults() {
#define QG_RESET_SETTING(type, name, value) name = value;
  QG_CONFIGURATION_SETTINGS(QG_RESET_SETTING, QG_RESET_SETTING)
#undef QG_RESET_SETTING
}

}  // namespace qg
