/*
 * Answers what the game asks of the desktop from SDL and the environment variables. The
 * constructor works out the folders and the link opener once, so the folder getters only hand back
 * stored strings. A link has to pass the scheme test before any opener sees it, one set through
 * setUrlOpener included. Clipboard and exit calls ask SDL at that moment which subsystems run, so
 * they may come before SDL starts or after it stops.
 */
#include "runtime/sdl/SdlDesktop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "runtime/Log.h"

namespace rt::sdl {
namespace {
// An unset variable and an empty one both give "", so callers need a single test.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

constexpr const char* LINK_OPENER = "xdg-open";

// Whether an executable of that name is in a folder of PATH.
bool onPath(const std::string& program) {
  const std::string path = env("PATH");
  // The bound includes path.size(), so an empty PATH still makes one pass, over an empty entry
  // that is skipped. For "/bin:/usr/bin" the entries end at 4 and 13, and start = 14 ends the
  // loop.
  for (size_t start = 0; start <= path.size();) {
    size_t end = std::min(path.find(':', start), path.size());
    std::string folder = path.substr(start, end - start);
    if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

std::string executableFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "";
  // SDL allocates the base path and the caller frees it; a null one passes through SDL_free
  // harmlessly.
  SDL_free(base);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder.empty() ? HeadlessDesktop().install : folder;
}
}  // namespace

SdlDesktop::SdlDesktop() {
  _home = env("HOME");
  if (_home.empty()) _home = "/tmp";
  _storage = HeadlessDesktop::storageFolder(_home, std::getenv("XDG_DATA_HOME"));
  _install = executableFolder();
  _opener = [](const std::string& url) {
    // SDL starts the link opener without waiting for it, so a missing one would count
    // as success.
    if (!onPath(LINK_OPENER)) {
      Log::write("Could not open " + url + ": no " + LINK_OPENER + " on the PATH");
      return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::write("Could not open " + url + ": " + SDL_GetError());
    return false;
  };
}

bool SdlDesktop::hasClipboard() const {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void SdlDesktop::clearClipboard() {
  if (hasClipboard()) SDL_SetClipboardText("");
}

void SdlDesktop::setClipboardText(const std::string& text) {
  if (hasClipboard()) SDL_SetClipboardText(text.c_str());
}

bool SdlDesktop::openUrl(const std::string& url) {
  if (!HeadlessDesktop::isOpenableUrl(url)) {
    Log::write("Refused to open a link that is not http, https or mailto: " + url);
    return false;
  }
  return _opener(url);
}

// Reads letters up to the first other character: "en_GB.UTF-8" gives "en". "C" has one letter and
// "POSIX" five, so both give "".
std::string SdlDesktop::languageCode(const char* language) {
  if (!language) return "";
  std::string code;
  for (const char* p = language; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
    code.push_back(char(std::tolower(static_cast<unsigned char>(*p))));
  return code.size() == 2 ? code : "";
}

std::string SdlDesktop::preferredLanguage() const {
  std::string code = languageOfEnvironment([](const char* name) { return std::getenv(name); });
  return code.empty() ? "en" : code;
}

// LANGUAGE is a list ("fr:de") whose first usable entry wins; else the first of LC_ALL,
// LC_MESSAGES and LANG that is set decides alone, as it does for every POSIX program.
std::string SdlDesktop::languageOfEnvironment(const std::function<const char*(const char*)>& get) {
  const char* list = get("LANGUAGE");
  std::string entries = list ? list : "";
  for (size_t start = 0; start < entries.size();) {
    size_t end = std::min(entries.find(':', start), entries.size());
    std::string code = languageCode(entries.substr(start, end - start).c_str());
    // An entry without a two-letter code is passed over: "C:de" gives "de".
    if (!code.empty()) return code;
    start = end + 1;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    // Returns even when the code is "": with LC_ALL=C, LANG is not looked at and preferredLanguage
    // falls back to "en".
    if (value && *value) return languageCode(value);
  }
  return "";
}

// The flag serves callers that poll exitRequested. The event reaches a loop reading SDL's queue,
// which exists only while the events subsystem runs.
void SdlDesktop::exitApplication() {
  _exit = true;
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace rt::sdl
