#pragma once
#include <functional>
#include <string>

#include "runtime/Services.h"

namespace rt::sdl {

// The desktop around the game on SDL: the system clipboard (only while the video
// subsystem runs, else absent), links in the browser, the preferred language, folders
// and exit.
class SdlDesktop : public Desktop {
 public:
  SdlDesktop();

  bool hasClipboard() const override;
  void clearClipboard() override;
  void setClipboardText(const std::string& text) override;
  bool openUrl(const std::string& url) override;
  std::string preferredLanguage() const override;
  std::string installDirectory() const override { return _install; }
  std::string storageDirectory() const override { return _storage; }
  std::string homeDirectory() const override { return _home; }
  void exitApplication() override;
  bool exitRequested() const override { return _exit; }

  // Replaces the browser launch (tests, tools).
  void setUrlOpener(std::function<bool(const std::string&)> opener) { _opener = std::move(opener); }
  // Two lower-case letters from a locale's language ("pt" from "PT"); "" when it is none.
  static std::string languageCode(const char* language);
  // The language the environment asks for, read by `get`: "" for none or "C".
  static std::string languageOfEnvironment(const std::function<const char*(const char*)>& get);

 private:
  std::string _install, _storage, _home;
  std::function<bool(const std::string&)> _opener;
  bool _exit = false;
};

}  // namespace rt::sdl
