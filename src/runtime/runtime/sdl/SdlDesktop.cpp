#include "runtime/sdl/SdlDesktop.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "runtime/Log.h"

namespace rt::sdl {
namespace {
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

std::string executableFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "";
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

std::string SdlDesktop::languageCode(const char* language) {
  if (!language) return "";
  std::string code;
  for (const char* p = language; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
    code.push_back(char(std::tolower(static_cast<unsigned char>(*p))));
  return code.size() == 2 ? code : "";
}

std::string SdlDesktop::preferredLanguage() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string code;
  for (SDL_Locale* l = locales; l && l->language && code.empty(); ++l) code = languageCode(l->language);
  SDL_free(locales);
  return code.empty() ? "en" : code;
}

void SdlDesktop::exitApplication() {
  _exit = true;
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace rt::sdl
