#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "runtime/Services.h"

// A fresh temporary folder, removed again with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qg-core1-XXXXXX").string();
    _path = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchFolder() {
    if (!_path.empty()) rt::Files::removeAll(_path);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return _path; }
  std::string operator/(const std::string& relative) const { return _path + "/" + relative; }

 private:
  std::string _path;
};

// Installs a headless desktop whose folders lie in a temporary folder: install/,
// storage/ and home/. Returns the desktop so a test can change it further.
inline rt::HeadlessDesktop& installTemporaryDesktop(const ScratchFolder& root) {
  auto desktop = std::make_unique<rt::HeadlessDesktop>();
  desktop->install = root / "install";
  desktop->storage = root / "storage";
  desktop->home = root / "home";
  rt::Files::createDirectories(desktop->install);
  rt::Files::createDirectories(desktop->home);
  auto& ref = *desktop;
  rt::Runtime::get().setDesktop(std::move(desktop));
  return ref;
}
