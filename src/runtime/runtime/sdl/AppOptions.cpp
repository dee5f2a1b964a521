/*
 * Reads the command line against one table of options, which also gives the usage text, so a new
 * row is both parsed and listed. A mistake does not stop the parsing: it is added to `errors` and
 * the arguments after it are still read, so the caller has to look at `errors` before it uses the
 * rest.
 */
#include "runtime/sdl/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace rt::sdl {
namespace {
// An option and where its value goes: a flag sets `flag` to `set`, a number (lo..hi)
// goes to `number`, a text to `text`.
struct KnownOption {
  const char* name;
  const char* alias;  // a short form, or nullptr
  // A row sets exactly one of `flag`, `number` and `text`. apply() tries the flag, then the text,
  // and otherwise writes through `number`, so a row with none of them would write through a null
  // member pointer.
  bool AppOptions::*flag = nullptr;
  bool set = true;
  int AppOptions::*number = nullptr;
  int lo = 0, hi = 0;
  std::string AppOptions::*text = nullptr;
  const char* valueName = nullptr;  // in the usage
  const char* help = "";
};

using O = AppOptions;
const KnownOption KNOWN_OPTIONS[] = {
    {"--room", nullptr, nullptr, true, &O::room, 1, 999, nullptr, "N",
     "start in room N (666: the secret room)"},
    {"--width", nullptr, nullptr, true, &O::width, O::MIN_WIDTH, 16384, nullptr, "W",
     "window width (960; at least 480)"},
    {"--height", nullptr, nullptr, true, &O::height, O::MIN_HEIGHT, 16384, nullptr, "H",
     "window height (640; at least 320)"},
    {"--fullscreen", nullptr, &O::fullscreen, true, nullptr, 0, 0, nullptr, nullptr, "start in full screen"},
    {"--no-vsync", nullptr, &O::vsync, false, nullptr, 0, 0, nullptr, nullptr,
     "do not wait for the display's refresh"},
    {"--screenshot", nullptr, nullptr, true, nullptr, 0, 0, &O::screenshot, "FILE",
     "write the screen to a PNG after the last frame and quit"},
    {"--frames", nullptr, nullptr, true, &O::frames, 0, 100000000, nullptr, "N", "quit after N frames"},
    {"--headless", nullptr, &O::headless, true, nullptr, 0, 0, nullptr, nullptr,
     "no window (runs until stopped without --frames)"},
    {"--debug", nullptr, &O::debug, true, nullptr, 0, 0, nullptr, nullptr,
     "developer keys and clicks; trace lines on standard error"},
    {"--test-stage", nullptr, &O::testStage, true, nullptr, 0, 0, nullptr, nullptr,
     "a test scene in place of the game"},
    {"--exit-on-click", nullptr, &O::exitOnClick, true, nullptr, 0, 0, nullptr, nullptr,
     "with --test-stage, quit after the box is clicked"},
    {"--help", "-h", &O::help, true, nullptr, 0, 0, nullptr, nullptr, "print this and quit"},
    {"--version", nullptr, &O::version, true, nullptr, 0, 0, nullptr, nullptr, "print the version and quit"},
};

const KnownOption* find(const std::string& name) {
  for (const KnownOption& s : KNOWN_OPTIONS)
    if (name == s.name || (s.alias && name == s.alias)) return &s;
  return nullptr;
}

// The whole text must be the number: "12x" stops at the x and is refused, and so are "", "+5" and
// a value too large for an int.
std::optional<int> number(const std::string& text, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

// One option with its value, if it was given one.
void apply(AppOptions& o, const KnownOption& known, const std::optional<std::string>& value) {
  const std::string name = known.name;
  if (known.flag) {
    // The flag is set even so: "--debug=1" leaves an error and debug on.
    if (value) o.errors.push_back(name + " takes no value");
    o.*known.flag = known.set;
  } else if (!value) {
    o.errors.push_back(name + " needs " + (known.text ? "a file name" : "a number"));
  } else if (known.text) {
    o.*known.text = *value;
  } else if (auto n = number(*value, known.lo, known.hi)) {
    o.*known.number = *n;
  } else {
    o.errors.push_back(name + ": not a number from " + std::to_string(known.lo) + " to " +
                       std::to_string(known.hi) + ": " + *value);
  }
}
}  // namespace

AppOptions AppOptions::parse(int argc, const char* const* argv) {
  AppOptions o;
  // The program's name is skipped; with an argc of 0 both ends are argv itself and the list is
  // empty.
  std::vector<std::string> args(argv + std::min(argc, 1), argv + std::max(argc, 0));
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Split at the first '=' only: "--screenshot=a=b.png" names the file "a=b.png". "--room=" has
    // a value, the empty one, which number() refuses.
    if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const KnownOption* known = find(name);
    if (!known) {
      o.errors.push_back(name.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument " + name);
      continue;
    }
    // The next argument is taken whatever it looks like: in "--room --debug" the second is the
    // value of the first, fails as a number and does not turn debug on.
    if (!value && !known->flag && i + 1 < args.size()) value = args[++i];
    apply(o, *known, value);
  }
  return o;
}

std::string AppOptions::usage() {
  std::string text = "Usage: quelmgate2 [OPTION]...\n";
  for (const KnownOption& s : KNOWN_OPTIONS) {
    std::string left = std::string("  ") + (s.alias ? std::string(s.alias) + ", " : "") + s.name;
    if (s.valueName) left += std::string(" ") + s.valueName;
    // The help starts at column 24, or two spaces after a longer left side.
    left.resize(std::max<size_t>(left.size() + 2, 24), ' ');
    text += left + s.help + "\n";
  }
  return text;
}

int AppOptions::lastFrame() const {
  // 0 is a count of its own, unlike -1. With exitOnClick a screenshot sets no last frame, as the
  // click ends the run.
  if (frames >= 0) return frames;
  return !screenshot.empty() && !exitOnClick ? 1 : -1;
}

}  // namespace rt::sdl
