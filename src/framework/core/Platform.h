#pragma once
#include <optional>
#include <string>

namespace qg {

// Which store build this is, and where the asset directory lies.
//
// Paths: resolvePath() and virtualApplicationDirectory() give plain, absolute
// filesystem paths (no "file://" form). FileUtility, Language::loadLanguage and the
// package loaders all take this form.
class Platform {
 public:
  static constexpr const char* TEST = "Test";
  static constexpr const char* GOOGLE_PLAY = "GooglePlay";
  static constexpr const char* AMAZON = "Amazon";
  static constexpr const char* APP_STORE = "AppStore";

  // Asserts "Platform is not correct." unless platform is one of the four texts.
  static void init(const std::string& platform, const std::string& relativeTestAssetPath = "../../Assets/",
                   const std::string& assetDirectory = "Data");
  // The selected platform; empty before init.
  static std::string platform() { return _platform.value_or(""); }
  // Replaces the platform text without the check of init.
  static void swapPlatform(const std::string& newPlatform) { setPlatform(newPlatform); }

  static bool isGooglePlay() { return _platform == GOOGLE_PLAY; }
  static bool isAmazon() { return _platform == AMAZON; }
  static bool isAppStore() { return _platform == APP_STORE; }
  static bool isAndroid() { return isGooglePlay() || isAmazon(); }

  // True when the install directory holds no asset directory (a development tree,
  // whose assets lie at relativeTestAssetPath from it). Decided once.
  static bool isDevelopmentEnvironment();
  // The asset directory, resolved once and kept.
  static const std::string& virtualApplicationDirectory();
  // path inside the asset directory.
  static std::string resolvePath(const std::string& path);
  static bool fileExists(const std::string& path);

  // Forgets the platform and the cached directory answers (tests).
  static void resetForTests();

 private:
  // Also tells util whether loaded libraries are shared (the App Store's way).
  static void setPlatform(std::optional<std::string> platform);
  static inline std::optional<std::string> _platform;
  static inline std::string _relativeTestAssetPath = "../../Assets/";
  static inline std::string _assetDirectory = "Data";
  static inline int _isDevelopmentEnvironment = -1;  // -1 unknown, 1 installed, 2 development tree
  static inline std::optional<std::string> _virtualApplicationDirectory;
};

}  // namespace qg
