/*
 * Implements the headless services, which stand in for a real backend by estimating, counting or
 * recording. Text sizes come from arithmetic on the format's size, drawings are empty bitmaps, and
 * sounds and opened links land in public containers that can be read back. The desktop takes its
 * folders from the environment and the running executable.
 */
#include "runtime/Services.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "runtime/Log.h"

namespace rt {

TextMeasurer::Size EstimatingTextMeasurer::measure(const std::string& utf8, const TextFormat& format,
                                                   double wrapWidth, bool multiline) const {
  const double charW = format.size * 0.6, lineH = format.size * 1.2;
  double widest = 0, lineW = 0;
  int lines = utf8.empty() ? 0 : 1;
  for (size_t i = 0; i < utf8.size(); ++i) {
    unsigned char c = utf8[i];
    if ((c & 0xC0) == 0x80) continue;  // continuation byte: one character already counted
    // A trailing line feed opens one more line, so "a\n" is two lines high. Without multiline the
    // line feed is counted as an ordinary character.
    if (c == '\n' && multiline) {
      widest = std::max(widest, lineW);
      lineW = 0;
      ++lines;
      continue;
    }
    // The test for lineW > 0 lets a character wider than the wrap width stay on its own line
    // instead of leaving an empty one before it.
    if (wrapWidth > 0 && lineW + charW > wrapWidth && lineW > 0) {
      widest = std::max(widest, lineW);
      lineW = 0;
      ++lines;
    }
    lineW += charW;
  }
  widest = std::max(widest, lineW);
  return {widest, lines * lineH};
}

// This fallback decodes at once and drops the failure callback: damage shows as a null result
// right away.
BitmapDataPtr ImageCodec::decodeOnFirstUse(std::vector<uint8_t> bytes, std::function<void()>) const {
  return decode(bytes);
}

BitmapDataPtr BlankRasterizer::draw(const DisplayObject&, int width, int height, const ColorTransform&,
                                    bool) {
  ++draws;
  return std::make_shared<BitmapData>(std::max(0, width), std::max(0, height));
}

void RecordingSoundManager::registerSound(const std::string& id, const std::string& clip) {
  if (std::find(registered.begin(), registered.end(), std::pair{id, clip}) == registered.end())
    registered.emplace_back(id, clip);
}
bool RecordingSoundManager::isRegistered(const std::string& id) const {
  return std::any_of(registered.begin(), registered.end(), [&](auto& r) { return r.first == id; });
}
void RecordingSoundManager::holdClips(const std::vector<std::string>& ids) {
  for (const auto& id : ids) ++held[id];
}
void RecordingSoundManager::releaseClips(const std::vector<std::string>& ids) {
  // An id leaves the map with its last holder, and releasing one that is not held does nothing.
  for (const auto& id : ids)
    if (auto it = held.find(id); it != held.end() && --it->second <= 0) held.erase(it);
}
void RecordingSoundManager::playEffect(const std::string& id, const std::string& group) {
  keep({id, group, false});
}
void RecordingSoundManager::playMusic(const std::string& id, const std::string& group) {
  keep({id, group, true});
  musicPlaying = id;
}
// The older half goes at once when the record is full: little work a sound.
void RecordingSoundManager::keep(Played sound) {
  // At 2048 records the oldest 1024 go, so the new one makes 1025.
  if (played.size() >= 2 * MAX_PLAYED_KEPT) played.erase(played.begin(), played.end() - MAX_PLAYED_KEPT);
  played.push_back(std::move(sound));
}
double RecordingSoundManager::groupVolume(const std::string& group) const {
  for (auto it = volumes.rbegin(); it != volumes.rend(); ++it)
    if (it->first == group) return it->second;
  return 1;
}
void RecordingSoundManager::setGroupVolume(const std::string& group, double v) {
  // The old entry is removed before the new one is appended, which leaves one volume per group,
  // ordered by when it was last set.
  std::erase_if(volumes, [&](const auto& set) { return set.first == group; });
  volumes.emplace_back(group, v);
}

namespace {
std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}
std::string executableFolder() {
  std::error_code ec;
  // The error_code overload reports failure without throwing; the current folder then serves
  // instead.
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path().string() : p.parent_path().string();
}
}  // namespace

HeadlessDesktop::HeadlessDesktop() {
  // Set before storage, which is built from it.
  home = envOr("HOME", "/tmp");
  storage = storageFolder(home, std::getenv("XDG_DATA_HOME"));
  install = executableFolder();
}

std::string HeadlessDesktop::storageFolder(const std::string& home, const char* xdgDataHome) {
  // A null pointer must not reach the std::string constructor, so an unset variable becomes an
  // empty string and takes the fallback below.
  std::string data = xdgDataHome ? xdgDataHome : "";
  if (data.empty() || data[0] != '/') data = home + "/.local/share";
  return data + "/Quelmgate2";
}

bool HeadlessDesktop::isOpenableUrl(const std::string& url) {
  auto starts = [&](const char* p) {
    std::string s = url.substr(0, std::string(p).size());
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s == p;
  };
  return starts("http://") || starts("https://") || starts("mailto:");
}

bool HeadlessDesktop::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    Log::write("Refused to open a link that is not http, https or mailto: " + url);
    return false;
  }
  if (!linksOpen) return false;
  openedUrls.push_back(url);
  return true;
}

}  // namespace rt
