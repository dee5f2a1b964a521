#include "runtime/sdl/AppOptions.h"

#include <algorithm>
#include <charconv>

namespace rt::sdl {
namespace {
bool number(const std::string& text, int& out, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}
}  // namespace

AppOptions AppOptions::parse(int argc, const char* const* argv) {
  AppOptions o;
  std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 0));
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::string {
      if (i + 1 < args.size()) return args[++i];
      o.errors.push_back(a + " needs " + what);
      return "";
    };
    auto intValue = [&](int& target, int lo, int hi) {
      std::string v = value("a number");
      if (!v.empty() && !number(v, target, lo, hi)) o.errors.push_back(a + ": not a usable number: " + v);
    };
    if (a == "--width")
      intValue(o.width, 64, 16384);
    else if (a == "--height")
      intValue(o.height, 64, 16384);
    else if (a == "--frames")
      intValue(o.frames, 0, 100000000);
    else if (a == "--screenshot")
      o.screenshot = value("a file name");
    else if (a == "--test-stage")
      o.testStage = true;
    else if (a == "--exit-on-click")
      o.exitOnClick = true;
    else if (a == "--fullscreen")
      o.fullscreen = true;
    else if (a == "--headless")
      o.headless = true;
    else if (a == "--no-vsync")
      o.vsync = false;
    else
      o.extra.push_back(a);
  }
  return o;
}

int AppOptions::lastFrame() const {
  if (frames >= 0) return frames;
  return !screenshot.empty() && !exitOnClick ? 1 : -1;
}

std::string AppOptions::extraValue(const std::string& name) const {
  for (size_t i = 0; i + 1 < extra.size(); ++i)
    if (extra[i] == name) return extra[i + 1];
  return "";
}

bool AppOptions::hasExtra(const std::string& name) const {
  return std::find(extra.begin(), extra.end(), name) != extra.end();
}

}  // namespace rt::sdl
