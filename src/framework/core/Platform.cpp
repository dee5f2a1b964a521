/*
 * Keeps the chosen store platform and works out where the assets lie. resolvePath() and
 * fileExists() go through virtualApplicationDirectory(), which probes the disk on first use and
 * keeps its answer. init() does not drop that answer, so it must run before the first path is
 * resolved.
 */
#include "core/Platform.h"

#include <filesystem>
#include <utility>

#include "core/Assert.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"
#include "util/UtilSettings.h"

namespace qg {

namespace {

std::string installDirectory() {
  return rt::Runtime::get().desktop().installDirectory();
}

// Works on the text alone, so the path need not exist. An absolute path replaces the base.
std::string joinNormal(const std::string& base, const std::string& path) {
  return (std::filesystem::path(base) / path).lexically_normal().string();
}

}  // namespace

void Platform::init(const std::string& platform, const std::string& relativeTestAssetPath,
                    const std::string& assetDirectory) {
  Assert(platform == GOOGLE_PLAY || platform == AMAZON || platform == APP_STORE || platform == TEST,
         "Platform is not correct.");
  setPlatform(platform);
  _relativeTestAssetPath = relativeTestAssetPath;
  _assetDirectory = assetDirectory;
}

bool Platform::isDevelopmentEnvironment() {
  if (_isDevelopmentEnvironment == -1)
    _isDevelopmentEnvironment =
        FileUtility::isDirectory(joinNormal(installDirectory(), _assetDirectory)) ? 1 : 2;
  return _isDevelopmentEnvironment == 2;
}

// With the default directories and an install directory of /a/b/c, a development tree gives
// /a/Assets/Data and an installed game /a/b/c/Data.
const std::string& Platform::virtualApplicationDirectory() {
  if (!_virtualApplicationDirectory) {
    const std::string relative =
        isDevelopmentEnvironment() ? _relativeTestAssetPath + _assetDirectory : _assetDirectory;
    _virtualApplicationDirectory = joinNormal(installDirectory(), relative);
  }
  return *_virtualApplicationDirectory;
}

std::string Platform::resolvePath(const std::string& path) {
  return joinNormal(virtualApplicationDirectory(), path);
}

bool Platform::fileExists(const std::string& path) {
  return FileUtility::exists(resolvePath(path));
}

// Every change of platform passes through here, which keeps the sharesLibraries flag in step with
// it.
void Platform::setPlatform(std::optional<std::string> platform) {
  _platform = std::move(platform);
  UtilSettings::sharesLibraries = isAppStore();
}

void Platform::resetForTests() {
  setPlatform(std::nullopt);
  _relativeTestAssetPath = "../../Assets/";
  _assetDirectory = "Data";
  _isDevelopmentEnvironment = -1;
  _virtualApplicationDirectory.reset();
}

}  // namespace qg
