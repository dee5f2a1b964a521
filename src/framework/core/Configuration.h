#pragma once
#include <map>
#include <string>
#include <variant>

#include "util/UtilSettings.h"

namespace qg {

// The publisher's icon server, where the more-games list and its pictures come from.
inline constexpr const char* DEFAULT_ICON_SERVER = "https://games.corvelstudio.example";
// The publisher's voucher server, which turns voucher codes into tip coins.
inline constexpr const char* DEFAULT_VOUCHER_HOST = "games.corvelstudio.example";

// Every setting once: its type, its name (which is also its key in the files) and its
// default. U marks a setting util reads, which UtilSettings holds (with the same default). The last three
// derive from settings above them, once from the defaults: overriding their sources later leaves them be.
#define QG_CONFIGURATION_SETTINGS(X, U)               \
  X(int, sceneWidth, 860)                             \
  X(int, sceneHeight, 540)                            \
  X(int, gameWidth, 960)                              \
  X(int, gameHeight, 540)                             \
  X(int, contentWidth, 1036)                          \
  X(int, contentHeight, 720)                          \
  X(int, screenWidth, -1)                             \
  X(int, screenHeight, -1)                            \
  X(int, itemWidth, 100)                              \
  X(int, itemHeight, 84)                              \
  X(int, levelDisplayHeight, 40)                      \
  X(int, actorWidth, 624)                             \
  X(int, itemStartOffset, 119)                        \
  U(bool, debugShowLoadMessages, true)                \
  X(bool, debugSkinWatcher, false)                    \
  X(bool, debugMenuControls, true)                    \
  X(bool, debugSoundMessages, false)                  \
  X(bool, debugShowSoundList, false)                  \
  X(bool, debugSoundListEnabled, false)               \
  X(std::string, musicGroup, "Music")                 \
  X(std::string, soundGroup, "Sound")                 \
  U(bool, expensiveAnimation, false)                  \
  U(bool, lowCostAnimation, true)                     \
  X(bool, reserveAdArea, true)                        \
  U(int, maxImagePixels, 4096 * 4096)                 \
  X(std::string, iconServer, DEFAULT_ICON_SERVER)     \
  X(std::string, walkthroughVideoIds, "")             \
  X(std::string, secretRoomVideoId, "")               \
  X(int, startTipCoins, 3)                            \
  X(std::string, voucherHost, DEFAULT_VOUCHER_HOST)   \
  X(std::string, voucherScheme, "https")              \
  X(int, voucherPort, 8885)                           \
  X(int, voucherTimeoutSeconds, 15)                   \
  X(int, voucherCoinCap, 100)                         \
  X(std::string, httpTrustedCertificates, "")         \
  X(int, contentWidthNoInventory, contentWidth + 100) \
  X(int, levelDisplayWidth, itemWidth)                \
  X(int, actorHeight, itemHeight * 3)

// The game's static settings with their defaults. init() overrides them from the
// project file "Configuration.yaml" in the asset directory and then from the user's
// ".corvel_escape_rc" in the home directory (line-file syntax; the later file wins).
class Configuration {
 public:
  static constexpr const char* PROJECT_FILE = "Configuration.yaml";
  static constexpr const char* USER_FILE = ".corvel_escape_rc";

#define QG_DECLARE_SETTING(type, name, value) static inline type name = value;
#define QG_DECLARE_UTIL_SETTING(type, name, value) static inline type& name = UtilSettings::name;
  QG_CONFIGURATION_SETTINGS(QG_DECLARE_SETTING, QG_DECLARE_UTIL_SETTING)
#undef QG_DECLARE_UTIL_SETTING
#undef QG_DECLARE_SETTING

  // Applies the project file, then the user file; a missing file is skipped.
  static void init();
  // Applies one file in the line-file syntax; false when it could not be read.
  static bool applyFile(const std::string& path);
  // Applies line-file text (what applyFile does after reading).
  static void applyText(const std::string& data);
  // Stores one value, converted to the setting's type; false for an unknown key.
  static bool set(const std::string& key, const std::string& value);
  // Every setting back to its default (tests).
  static void resetToDefaults();

 private:
  using Setting = std::variant<int*, bool*, std::string*>;
  static const std::map<std::string, Setting>& settings();
  static void setInteger(const std::string& key, int& setting, const std::string& value);
  static void setBoolean(const std::string& key, bool& setting, const std::string& value);
};

}  // namespace qg
