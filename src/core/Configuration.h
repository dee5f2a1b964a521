#pragma once
#include <map>
#include <string>
#include <variant>

namespace qg {

// The game's static settings with their defaults. init() overrides them from the
// project file "Configuration.yaml" in the asset directory and then from the user's
// ".corvel_escape_rc" in the home directory (line-file syntax; the later file wins).
class Configuration {
 public:
  static constexpr const char* PROJECT_FILE = "Configuration.yaml";
  static constexpr const char* USER_FILE = ".corvel_escape_rc";

  static inline int sceneWidth = 860;
  static inline int sceneHeight = 540;
  static inline int gameWidth = 960;
  static inline int gameHeight = 540;
  static inline int contentWidth = 1036;
  static inline int contentHeight = 720;
  static inline int screenWidth = -1;
  static inline int screenHeight = -1;
  static inline int itemWidth = 100;
  static inline int itemHeight = 84;
  static inline int levelDisplayHeight = 40;
  static inline int actorWidth = 624;
  static inline int itemStartOffset = 119;
  static inline bool debugShowLoadMessages = true;
  static inline bool debugSkinWatcher = false;
  static inline bool debugMenuControls = true;
  static inline bool debugSoundMessages = false;
  static inline bool debugShowSoundList = false;
  static inline bool debugSoundListEnabled = false;
  static inline std::string musicGroup = "Music";
  static inline std::string soundGroup = "Sound";
  static inline bool expensiveAnimation = false;
  static inline bool lowCostAnimation = true;
  static inline bool reserveAdArea = true;
  // Derived once from the defaults; overriding their sources later leaves them be.
  static inline int contentWidthNoInventory = contentWidth + 100;
  static inline int levelDisplayWidth = itemWidth;
  static inline int actorHeight = itemHeight * 3;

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
